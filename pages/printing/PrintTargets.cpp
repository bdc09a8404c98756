/*
 * Five print-target check boxes shared by several pages. Create makes them on the page, and Write
 * later copies their states into the driver.
 */
#include "PrintTargets.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QCheckBox>

namespace tessarin {

void TPrintTargets::Create(QWidget *parent)
{
    chbUseReceiptRibbon = kit::Check(parent, "chbUseReceiptRibbon", tr("Чековая лента"), true);
    chbUseJournalRibbon = kit::Check(parent, "chbUseJournalRibbon", tr("Контрольная лента"), true);
    chbUseSlipDocument = kit::Check(parent, "chbUseSlipDocument", tr("ПД"), true);
    chkUseSlipCheck = kit::Check(parent, "chkUseSlipCheck", tr("Слип-чек"));
    chbDelayedPrint = kit::Check(parent, "chbDelayedPrint", tr("Отложенная печать"));
}

void TPrintTargets::Write(TDriver &d) const
{
    // Write reads all five pointers, which are nullptr until Create has run, so Create must come
    // first.
    d.setUseReceiptRibbon(chbUseReceiptRibbon->isChecked());
    d.setUseJournalRibbon(chbUseJournalRibbon->isChecked());
    d.setUseSlipDocument(chbUseSlipDocument->isChecked());
    d.setDelayedPrint(chbDelayedPrint->isChecked());
    d.setUseSlipCheck(chkUseSlipCheck->isChecked());
}

} // namespace tessarin
