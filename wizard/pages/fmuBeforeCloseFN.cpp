/*
 * Asks for the cashier who will close the fiscal storage's archive and writes the name into the
 * register in a step. The page's state follows Controller().ArchiveClosed: once the archive is
 * closed, the label changes, the edit becomes read-only, and Next goes on to TfmCloseFN without
 * writing.
 */
#include "fmuBeforeCloseFN.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>

namespace orvelle {

namespace kit = tessarin::kit;

TfmBeforeCloseFN::TfmBeforeCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmBeforeCloseFN"));
    setWindowTitle(tr("Закрытие архива ФН"));

    lblSerialEntered = kit::Label(this, "lblSerialEntered");
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblSerialEntered->setFont(bold);
    edtCashier = kit::Edit(this, "edtCashier", {.maxLength = 64});
    lblCashier = kit::Label(this, "lblCashier", tr("Имя и должность кассира:"));
    // The page starts in the not-yet-closed state; FormShow sets the real state on each visit.
    ShowArchiveState(false);

    kit::Column{lblSerialEntered, kit::Form{{lblCashier, edtCashier}}, kit::Stretch{}}.attachTo(this);
}

void TfmBeforeCloseFN::FormShow()
{
    ShowArchiveState(Controller().ArchiveClosed);
}

void TfmBeforeCloseFN::ShowArchiveState(bool closed)
{
    // The archive is closed once per work: after that the page no longer invites closing it, and the
    // cashier shown is the one who closed it.
    lblSerialEntered->setText(closed ? tr("Архив ФН закрыт.\r\nНажмите \"Далее\", чтобы увидеть результат закрытия")
                                     : tr("Введите имя и должность кассира и нажмите \"Далее\", \r\nчтобы закрыть архив ФН"));
    // After the close, the cashier shown can no longer be changed.
    edtCashier->setReadOnly(closed);
}

void TfmBeforeCloseFN::Next()
{
    // Nothing is written after the close; Next only leads on.
    if (Controller().ArchiveClosed) {
        Controller().NextPageClass = TPageClass("TfmCloseFN");
        return;
    }
    RequireText(edtCashier, tr("Введите имя и должность кассира"));
    const QString cashier = edtCashier->text();
    // If the write fails, the exception leaves Next before NextPageClass is set, so the page
    // stays.
    RunStep([&cashier] { WriteTableStr(2, 30, 2, cashier); });
    Controller().NextPageClass = TPageClass("TfmCloseFN");
}

} // namespace orvelle
