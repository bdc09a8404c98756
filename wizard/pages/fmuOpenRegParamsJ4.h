#pragma once
// "Открыть файл с параметрами (J4)", customer edition: loads the customer's registration parameter file
// into the registration data. Its values are checked as the ordinary road's pages check theirs (a value the
// register cannot take is refused, naming its key); a registration number that does not fit the register is
// taken only when the user confirms it.

#include "ParamPage.h"

class QLabel;

namespace orvelle {

class TfmOpenRegParamsJ4 : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOpenRegParamsJ4(QWidget *parent = nullptr);

    QLabel *lbl2 = nullptr;

    void Next() override;

private:
    // Asks whether to go on with a registration number that does not fit the register (Cancel first).
    bool ConfirmRNM(const QString &rnm);
};

} // namespace orvelle
