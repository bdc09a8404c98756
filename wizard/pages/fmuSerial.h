#pragma once
// "Введите заводской номер": writes the register's factory serial number when it has none yet (first
// registration, after the status gate).

#include "ParamPage.h"

class QLabel;
class QLineEdit;

namespace orvelle {

// The third item of a text split as a delimited list (";" and blanks separate items, double quotes group
// them) when the list has more than two items; otherwise the text itself. A scanned "a;b;00001234" gives
// "00001234".
QString ThirdField(const QString &text);

class TfmEnterSerial : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmEnterSerial(QWidget *parent = nullptr);

    QLabel *lbl1 = nullptr;
    QLineEdit *edtSerial = nullptr;
    QLabel *lblSerialEntered = nullptr;

    void Next() override;

    // The register's serial number, and whether it has one (not empty and not all "0"); disconnects.
    struct TSerialState
    {
        bool entered = false;
        QString serial;
    };
    static TSerialState ReadSerialState();
    // Writes the typed number (its third field) when the register has none; an empty edit writes nothing.
    void WriteSerial();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool edtSerialKeyPress(QKeyEvent *event);
};

} // namespace orvelle
