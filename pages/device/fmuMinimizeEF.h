#pragma once
// "Минимизация ЭФ": table 17, row 1, field 28 as bit flags (which tags the electronic form leaves out).

#include "TableBitsPage.h"

namespace tessarin {

class TfmMinimizeEF : public TTableBitsPage
{
    Q_OBJECT
public:
    explicit TfmMinimizeEF(QWidget *AOwner = nullptr);

private:
    static QList<TBitBox> Boxes();
};

} // namespace tessarin
