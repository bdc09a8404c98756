#pragma once
// A group box of radio buttons with one item index (-1: none chosen), kept in the settings as that index.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

class QGridLayout;

namespace tessarin {

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex NOTIFY ItemIndexChanged)
public:
    explicit TRadioGroup(QWidget *parent = nullptr);
    TRadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    void SetItems(const QStringList &items);
    QStringList Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    void SetColumns(int columns);

    int ItemIndex() const;
    // Below -1 gives -1, beyond the last item gives the last item.
    void SetItemIndex(int index);

Q_SIGNALS:
    void ItemIndexChanged(int index);

private:
    void Rebuild();
    QStringList FItems;
    int FColumns = 1;
    QButtonGroup FGroup;
    QGridLayout *FLayout;
};

} // namespace tessarin
