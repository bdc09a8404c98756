#pragma once
// The registration-number page: computes a register's registration number (RNM) from the register's own
// number, the taxpayer INN and the serial number: the number padded to 10 digits followed by a 6-digit check
// value. The serial number can be read from the connected register.

#include "untPages.h"

class QLineEdit;
class QPushButton;

namespace tessarin {

class TfmRNM : public TPage
{
    Q_OBJECT
public:
    explicit TfmRNM(QWidget *AOwner = nullptr);

    // The RNM of the texts (digits; the serial is cut to its first 20 characters): 16 characters.
    static QString GenerateRNM(const QString &Number, const QString &INN, const QString &Serial);

private:
    void btnGetSerialClick();
    void btnOpenDrawerClick();
    // A registration number is made of digits: any other character is refused with the field's name.
    void CheckDigits(const QLineEdit *Edit, const QString &FieldName) const;

    QLineEdit *edtNumber;
    QLineEdit *edtINN;
    QLineEdit *edtSerial;
    QPushButton *btnGetSerial;
    QPushButton *btnOpenDrawer;
    QLineEdit *edtRNM;
};

} // namespace tessarin
