#pragma once
// "Версия ФФД": the fiscal document format to register with (FFD 1.05 or FFD 1.2), with a warning when the
// register's firmware is unlikely to support FFD 1.2.

#include "ParamPage.h"

class QComboBox;
class QLabel;

namespace orvelle {

class TfmFFD : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFFD(QWidget *parent = nullptr);

    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QComboBox *cbbFFD = nullptr; // item data: the FFD code (2 "ФФД 1.05", 4 "ФФД 1.2")

    void Next() override;

protected:
    void FormShow() override;
};

} // namespace orvelle
