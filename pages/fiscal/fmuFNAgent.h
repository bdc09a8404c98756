#pragma once
// Agent page: the agent sign, the agent's and payment operator's data, the supplier's INN and data, sent
// as fiscal tags bound to the current item position or to the receipt as a whole.

#include "untPages.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessarin {

class TPageLoop;

class TfmFNAgent : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNAgent(QWidget *AOwner = nullptr);

    // Bits 0..6: the ticked boxes chkAgent0..chkAgent6.
    quint8 GetAgentSign() const;
    // Driver sequences; the first non-zero result ends the operation silently. Given the handler's run, the
    // window's messages run between the calls of a sequence (a slow register takes its time over each); the
    // sequence goes on to its end all the same.
    void SendAgentSignPosition();
    void SendAgentSignDocument();
    void SendAgentDataPosition(TPageLoop *Loop = nullptr);
    void SendAgentDataDocument(TPageLoop *Loop = nullptr);
    void SendSupplierINN();
    void SendSupplierDataPosition(TPageLoop *Loop = nullptr);
    void SendSupplierDataDocument(TPageLoop *Loop = nullptr);
    void UpdateView();

    // Button handlers.
    void btnFNSendAgentSignClick();
    void btnSendAgentDataClick();
    void btnSendSupplierINNClick();
    void btnSendSupplierDataClick();
    void rbTagsPositionClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TagField
    {
        int tag;
        QLineEdit *edit;
        QCheckBox *use;
        bool list; // several values separated by commas
    };
    using TTags = QList<std::pair<int, QString>>;
    bool PositionMode() const;
    bool AnyAgentData() const;
    // The ticked fields' tags in their order, read before anything is sent; a list field gives a tag per item.
    static TTags Tags(const QList<TagField> &Fields);
    static void AddStrTags(TPageLoop *Loop, const TTags &Tags);
    static void SendStrTags(TPageLoop *Loop, const TTags &Tags);

    QRadioButton *rbTagsPosition;
    QRadioButton *rbTagsDocument;
    QCheckBox *chkAgent[7];
    QList<TagField> FAgentData; // 1075, 1044, 1073, 1074, 1026, 1005, 1016 in this order
    TagField F1171;
    TagField F1225;
    QLineEdit *edtSupplierINN;
    QCheckBox *chkUse1226;
    QPushButton *btnFNSendAgentSign;
    QPushButton *btnSendAgentData;
    QPushButton *btnSendSupplierINN;
    QPushButton *btnSendSupplierData;
};

} // namespace tessarin
