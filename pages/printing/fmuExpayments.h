#pragma once
// Extended payment dialog of the fiscal receipt operations page: payment sums 3 to 13.

#include "ExPaymentsForm.h"

namespace tessarin {

class TfmExPayments : public TExPaymentsForm
{
    Q_OBJECT
public:
    explicit TfmExPayments(QWidget *parent = nullptr);
};

// Created once by the program block, owned by the application; nullptr before that.
extern TfmExPayments *fmExPayments;

} // namespace tessarin
