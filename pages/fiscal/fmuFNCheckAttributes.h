#pragma once
// Receipt attributes page: the attributes of an open receipt that are not positions: the customer's and
// the sender's e-mail, the user attribute, the correction data, and the format 1.2 blocks of customer
// data (1256), operation attribute (1270), industry attribute of the receipt (1261) or of the position
// (1260, or single tags where the register has no cash core) and cashless payment data (1235).

#include "untPages.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace tessarin {

class TfmFNCheckAttributes : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNCheckAttributes(QWidget *AOwner = nullptr);

    // Enables the prescription number exactly when the correction is made by prescription.
    void UpdatePage() override;

    void btnFnSendCustomerEmailClick();
    void btnSendSenderEmailClick();
    void btnSendUserAttributeClick();
    void btnSendCorrectionDataClick();
    void btnSendCustomerDataClick();
    void btnSendOperationRequisiteClick();
    void btnSendIndustryRequisiteClick();
    void btnSendIndustryRequisiteOperationClick();
    void btnSendCashlessPaymentInfoClick();
    void cbCorrectionTypeChange();

private:
    // The ticked fields of the industry attribute in their order: (tag, text).
    QList<std::pair<int, QString>> IndustryFields() const;

    QLineEdit *edtCustomerEmail, *edtSenderEmail, *edtUserAttributeName, *edtUserAttributeValue;
    QComboBox *cbCorrectionType;
    QLineEdit *edtDocNumber;
    QDateEdit *dtpDate;
    QLineEdit *edtCustomer, *edtCustomerINN, *edtCustomerOrigin, *edtCustomerDocumentData, *edtCustomerAddress;
    QDateEdit *dtCustomerBirthday;
    QComboBox *cbCustomerDocumentType;
    QCheckBox *chkCustomer, *chkCustomerINN, *chkCustomerBirthday, *chkCustomerOrigin, *chkCustomerDocumentType,
        *chkCustomerDocumentData, *chkCustomerAddress;
    QLineEdit *edtOperationID, *edtOperationData;
    QDateEdit *dtOperationDate;
    QTimeEdit *dtOperationTime;
    QCheckBox *chkOperationID, *chkOperationData, *chkOperationDateTime;
    QLineEdit *edtFOIV, *edtIndustryDocNumber, *edtIndustryReqValue;
    QDateEdit *dtIndustryDocDate;
    QCheckBox *chkFOIV, *chkIndustryDocNumber, *chkIndustryDocDate, *chkIndustryReqValue;
    QLineEdit *edtCashlessSumm, *edtCashlessPaymentSign, *edtCashlessID, *edtCashlessDet;
    QCheckBox *chCashlessDet;
};

} // namespace tessarin
