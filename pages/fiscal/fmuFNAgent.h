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

class TfmFNAgent : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNAgent(QWidget *AOwner = nullptr);

    // Bits 0..6: the ticked boxes chkAgent0..chkAgent6.
    quint8 GetAgentSign() const;
    // Driver sequences; the first non-zero result ends the operation silently.
    void SendAgentSignPosition();
    void SendAgentSignDocument();
    void SendAgentDataPosition();
    void SendAgentDataDocument();
    void SendSupplierINN();
    void SendSupplierDataPosition();
    void SendSupplierDataDocument();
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
    bool PositionMode() const;
    bool AnyAgentData() const;
    static void AddStrTag(int Tag, const QString &Text);
    static void AddStrMultiTag(int Tag, const QString &Text);
    static void SendStrTag(int Tag, const QString &Text);
    static void SendStrMultiTag(int Tag, const QString &Text);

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
