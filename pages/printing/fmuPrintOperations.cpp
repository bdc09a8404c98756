/*
 * Builds a page of paper-handling controls in four groups and wires each group's button to a
 * handler. Each handler copies that group's inputs onto the driver object from Driver() and then
 * issues one driver command. Each handler holds a TButtonsDisabled frame for its whole body, so
 * the frame ends only after the driver command returns or throws. Values reach the driver without
 * checks beyond the ranges the widgets allow.
 */
#include "fmuPrintOperations.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmPrintOperations::TfmPrintOperations(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintOperations"));
    setWindowTitle(tr("Операции"));

    auto *gbFeed = kit::Group(this, "gbFeed", tr("Продвижение документа"));
    chbUseReceiptRibbon2 = kit::Check(gbFeed, "chbUseReceiptRibbon2", tr("Чековая лента"), true);
    chbUseJournalRibbon2 = kit::Check(gbFeed, "chbUseJournalRibbon2", tr("Контрольная лента"), true);
    chkUseSlipDocument = kit::Check(gbFeed, "chkUseSlipDocument", tr("Подкладной документ"));
    // The line-count spin accepts the whole int range and starts at 15, so a negative or huge
    // count reaches setStringQuantity exactly as entered.
    seStringQuantity = kit::Spin(gbFeed, "seStringQuantity", INT_MIN, INT_MAX, 15);
    auto *btnFeedDocument = kit::Button(gbFeed, "btnFeedDocument", tr("Продвинуть документ"));
    auto *btnContinuePrint = kit::Button(gbFeed, "btnContinuePrint", tr("Продолжить печать"));

    auto *gbTest = kit::Group(this, "gbTest", tr("Тестовый прогон"));
    // The test-run period is limited to 0..99 minutes and starts at 1.
    sePeriod = kit::Spin(gbTest, "sePeriod", 0, 99, 1);
    auto *btnStartTest = kit::Button(gbTest, "btnStartTest", tr("Начать"));
    auto *btnInterruptTest = kit::Button(gbTest, "btnInterruptTest", tr("Прервать"));

    auto *gbCut = kit::Group(this, "gbCut", tr("Отрезка чека"));
    // Item order matters: btnCutCheckClick maps index 0 to a full cut (false) and index 1 to a
    // partial cut (true).
    cbCutType = kit::Combo(gbCut, "cbCutType", {tr("полная"), tr("неполная")});
    cbCutType->setCurrentIndex(0);
    auto *btnCutCheck = kit::Button(gbCut, "btnCutCheck", tr("Отрезать чек"));

    auto *gbJournal = kit::Group(this, "gbJournal", tr("Контрольная лента"));
    // The index itself becomes the driver's operation type, so 0 is print and 1 is clear;
    // reordering the items changes what is sent.
    cbJrnOperationType = kit::Combo(gbJournal, "cbJrnOperationType", {tr("Печать"), tr("Очистка")});
    cbJrnOperationType->setCurrentIndex(0);
    auto *btnJournalOperation =
        kit::Button(gbJournal, "btnJournalOperation", tr("Операция с контрольной лентой"));

    // The column goes into a scroll area, so all four groups stay reachable when the page is
    // shorter than they are.
    kit::Column{
        kit::Boxed(gbFeed, kit::Row{
            kit::Stretched(kit::Column{
                chbUseReceiptRibbon2, chbUseJournalRibbon2, chkUseSlipDocument,
                kit::Form{{"lblStringQuantity", tr("Количество строк:"), seStringQuantity}},
            }),
            kit::Buttons{btnFeedDocument, btnContinuePrint},
        }),
        kit::Boxed(gbTest, kit::Row{
            kit::Stretched(kit::Form{{"lblPeriod", tr("Период прогона в минутах:"), sePeriod}}),
            kit::Buttons{btnStartTest, btnInterruptTest},
        }),
        kit::Boxed(gbCut, kit::Row{
            kit::Stretched(kit::Form{{"lblCutType", tr("Тип отрезки:"), cbCutType}}),
            kit::Buttons{btnCutCheck},
        }),
        kit::Boxed(gbJournal, kit::Row{
            kit::Stretched(kit::Form{{"lblJrnOperationType", tr("Тип операции:"), cbJrnOperationType}}),
            kit::Buttons{btnJournalOperation},
        }),
        kit::Stretch{},
    }.attachScrolled(this);

    BindClick(btnFeedDocument, this, &TfmPrintOperations::btnFeedDocumentClick);
    BindClick(btnContinuePrint, this, &TfmPrintOperations::btnContinuePrintClick);
    BindClick(btnStartTest, this, &TfmPrintOperations::btnStartTestClick);
    BindClick(btnInterruptTest, this, &TfmPrintOperations::btnInterruptTestClick);
    BindClick(btnCutCheck, this, &TfmPrintOperations::btnCutCheckClick);
    BindClick(btnJournalOperation, this, &TfmPrintOperations::btnJournalOperationClick);
}

// All four feed settings are set on the driver before FeedDocument runs, so the command goes out
// with what the page shows now rather than with earlier settings.
void TfmPrintOperations::btnFeedDocumentClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setUseReceiptRibbon(chbUseReceiptRibbon2->isChecked());
    d.setUseJournalRibbon(chbUseJournalRibbon2->isChecked());
    d.setUseSlipDocument(chkUseSlipDocument->isChecked());
    d.setStringQuantity(seStringQuantity->value());
    d.FeedDocument();
}

void TfmPrintOperations::btnContinuePrintClick()
{
    const TButtonsDisabled frame(this);
    Driver().ContinuePrint();
}

// The period is sent right before Test is called, so a change in the spin takes effect only at the
// next start from this button.
void TfmPrintOperations::btnStartTestClick()
{
    const TButtonsDisabled frame(this);
    Driver().setRunningPeriod(sePeriod->value());
    Driver().Test();
}

void TfmPrintOperations::btnInterruptTestClick()
{
    const TButtonsDisabled frame(this);
    Driver().InterruptTest();
}

void TfmPrintOperations::btnCutCheckClick()
{
    const TButtonsDisabled frame(this);
    Driver().setCutType(cbCutType->currentIndex() == 1); // "неполная": a partial cut
    Driver().CutCheck();
}

void TfmPrintOperations::btnJournalOperationClick()
{
    const TButtonsDisabled frame(this);
    Driver().setOperationType(cbJrnOperationType->currentIndex());
    Driver().JournalOperation();
}

} // namespace tessarin
