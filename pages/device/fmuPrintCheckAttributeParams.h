#pragma once
// "Печать реквизитов": table 17, row 1, field 12 as bit flags (which receipt attributes are printed).

#include "TableBitsPage.h"

namespace tessarin {

class TfmPrintCheckAttributeParams : public TTableBitsPage
{
    Q_OBJECT
public:
    explicit TfmPrintCheckAttributeParams(QWidget *AOwner = nullptr);

private:
    static QList<TBitBox> Boxes();
};

} // namespace tessarin
