#pragma once
// Extended payment dialog of the legacy receipt page: payment sums 5 to 16.

#include "ExPaymentsForm.h"

namespace tessarin {

class TfmExPayments2 : public TExPaymentsForm
{
    Q_OBJECT
public:
    explicit TfmExPayments2(QWidget *parent = nullptr);
};

// Created once by the program block, owned by the application; nullptr before that.
extern TfmExPayments2 *fmExPayments2;

} // namespace tessarin
