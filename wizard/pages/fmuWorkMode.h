#pragma once
// "Тип налогообложения и режим работы ККТ": tax systems, work modes, extended work modes, agent flags, the
// automat number, the re-registration reason, the extended reason codes and the time zone.

#include "ParamPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelle {

class TfmWorkMode : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmWorkMode(QWidget *parent = nullptr);

    QLabel *lblTax = nullptr;
    QCheckBox *chkTax0 = nullptr;
    QCheckBox *chkTax1 = nullptr;
    QCheckBox *chkTax2 = nullptr;
    QCheckBox *chkTax4 = nullptr;
    QCheckBox *chkTax5 = nullptr;
    QLabel *lblWorkMode = nullptr;
    std::array<QCheckBox *, 8> chkWorkMode{};   // chkWorkMode0 .. chkWorkMode7
    std::array<QCheckBox *, 8> chkWorkModeEx{}; // chkWorkModeEx0 .. chkWorkModeEx7
    QLabel *lblAgent = nullptr;
    std::array<QCheckBox *, 7> chkAgent{};      // chkAgent0 .. chkAgent6
    QLabel *lblAutomatNumber = nullptr;
    QLineEdit *edtAutomatNumber = nullptr;
    QLabel *lblReasonCode = nullptr;
    QComboBox *cbReasonCode = nullptr;
    QLabel *lblReasonCodexEx = nullptr;
    QLineEdit *edtReasonCodes = nullptr;
    QPushButton *btnSelectReasonCodes = nullptr;
    QLabel *lblTimeZone = nullptr;
    QComboBox *cbTimeZone = nullptr; // eleven zones and an empty last item ("do not change")

    void Next() override;

    // The tax bits of the boxes (bit 3 has none).
    quint8 TaxBits() const;
    // The hint of a time-zone item.
    static QString TimeZoneHint(int index);

public Q_SLOTS:
    void chkWorkMode2Click();
    void cbTimeZoneChange();
    void btnSelectReasonCodesClick();

protected:
    void FillPage() override;
    void FormShow() override;

private:
    void UpdateAutomatNumber();
    bool CheckOSUSupport();
    void SetTaxBits(int value);
    void SetWorkModeBits(int value);
    void SetWorkModeExBits(int value, bool ffd12);
};

} // namespace orvelle
