#pragma once
// The logical devices page: named sets of connection parameters kept by the driver and addressed by number.

#include "untPages.h"

namespace Tambrel { class TQuorin; }

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tessarin {

class TfmLogicDevice : public TPage
{
    Q_OBJECT
public:
    explicit TfmLogicDevice(QWidget *AOwner = nullptr);

    void Initialize() override;

private:
    void FillComNumbers();
    // Controls to driver / driver to controls.
    void SetLDParams();
    void GetLDParams();
    // LDNumber from the page (when asked), one method, the driver's properties back (when asked).
    void Run(int (Tambrel::TQuorin::*Method)(), bool SetNumber, bool GetParams);

    void btnComputerNameClick();
    void btnAddLDClick();
    void btnDeleteLDClick();
    void btnSetParamLDClick();
    void btnGetParamLDClick();
    void btnSetActiveLDClick();
    void btnGetActiveLDClick();
    void btnGetCountLDClick();
    void btnEnumLDClick();

    QLineEdit *edtLDName;
    QSpinBox *seLDNumber;
    QSpinBox *seLDIndex;
    QLineEdit *edtLDCount;
    QComboBox *cbComNumber;
    QComboBox *cbBaudRate;
    QSpinBox *seTimeout;
    QLineEdit *edtComputerName;
    QPushButton *btnComputerName;
    QPushButton *btnAddLD;
    QPushButton *btnDeleteLD;
    QPushButton *btnSetParamLD;
    QPushButton *btnGetParamLD;
    QPushButton *btnSetActiveLD;
    QPushButton *btnGetActiveLD;
    QPushButton *btnGetCountLD;
    QPushButton *btnEnumLD;
};

} // namespace tessarin
