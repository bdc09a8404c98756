/*
 * Closes the fiscal storage's archive when the page is entered, inside an irreversible step that
 * disconnects the register at its end, and records success in the controller's ArchiveClosed so
 * that a later visit only redraws the outcome. In the customer edition (J4Mode) the same step
 * reads the closing report's values into FJ4Params right after the close. ShowOutcome reveals the
 * factory-code edit and the save button only when that read succeeded. The save button proposes a
 * J4 file name from those values and the typed factory code, then writes the report to the file
 * the user picks.
 */
#include "fmuCloseFN.h"

#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <exception>

namespace orvelle {

namespace kit = tessarin::kit;

TfmCloseFN::TfmCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCloseFN"));
    setWindowTitle(tr("Закрытие архива ФН"));

    lblStatus = kit::Label(this, "lblStatus");
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus->setWordWrap(true);
    edtJ4FactoryCode = kit::Edit(this, "edtJ4FactoryCode");
    lblJ4FactoryCode = kit::Label(this, "lblJ4FactoryCode", tr("Код завода:"));
    btnSaveJ4 = kit::Button(this, "btnSaveJ4", tr("Сохранить в формате J4..."));
    connect(btnSaveJ4, &QPushButton::clicked, this, [this] { CallHandler([this] { btnSaveJ4Click(); }); });

    kit::Column{
        lblStatus,
        kit::Row{lblJ4FactoryCode, edtJ4FactoryCode, btnSaveJ4, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);
    // The report widgets start hidden; ShowOutcome is what reveals them.
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->hide();
    ClearEachVisit({lblStatus});
}

void TfmCloseFN::FormShow()
{
    TController &c = Controller();
    // Back on the page after the archive was closed in this work: the close is not sent again (the closed
    // storage would refuse it); the page shows its outcome and keeps the closing report's save.
    if (c.ArchiveClosed) {
        ShowOutcome(true, {});
        return;
    }
    // Hidden again and FJ4Read reset before the close is sent, so nothing from an earlier visit is
    // offered while this close runs or after it fails.
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->hide();
    FJ4Read = false;

    const bool j4 = c.J4Mode;
    // closed is set once the register accepts the close, refusal holds the register's code and
    // description when it does not, and unread keeps an exception from the report read so it can
    // be rethrown after the outcome is on screen.
    bool closed = false;
    QString refusal;
    std::exception_ptr unread;
    try {
        RunIrreversibleStep(tr("Выполняется закрытие архива ФН, прервать его нельзя.\r\nДождитесь его завершения: будет показан его результат, после чего окно можно закрыть."),
                            [&] {
                                Tambrel::TQuorin &d = Driver();
                                // The guard disconnects on every exit from the step: after a
                                // refusal, after the report read, or when the read throws.
                                const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
                                // A nonzero result is not thrown; it is kept as text, so the step
                                // ends normally and the page shows the refusal in red.
                                if (d.FNCloseFiscalMode() != 0) {
                                    refusal = tr("Ошибка при закрытии архива ФН: %1, %2").arg(d.ResultCode()).arg(d.ResultCodeDescription());
                                    return;
                                }
                                // Set before the report read, so a throw from ReadJ4Params still
                                // counts as a closed archive in the catch below.
                                closed = true;
                                if (j4)
                                    ReadJ4Params();
                            });
    } catch (...) {
        // The archive is closed all the same when only the closing report could not be read.
        if (!closed)
            throw;
        // Kept rather than rethrown at once, so the controller flag and the page's outcome are
        // recorded first.
        unread = std::current_exception();
    }
    // Example: the close is accepted with J4Mode on but the read throws; ArchiveClosed becomes
    // true, FJ4Read false, the page shows success without the save, and then the read's exception
    // propagates.
    if (closed) {
        c.ArchiveClosed = true;
        FJ4Read = j4 && !unread;
    }
    ShowOutcome(closed, refusal);
    if (unread)
        std::rethrow_exception(unread);
}

void TfmCloseFN::ShowOutcome(bool closed, const QString &refusal)
{
    QPalette palette = lblStatus->palette();
    palette.setColor(QPalette::WindowText, closed ? QColor(Qt::black) : QColor(Qt::red));
    lblStatus->setPalette(palette);
    lblStatus->setText(closed ? tr("Архив ФН успешно закрыт ") : refusal);
    // The closing report is offered in the customer edition once its values are read.
    const bool offer = closed && FJ4Read && Controller().J4Mode;
    for (QWidget *w : std::initializer_list<QWidget *>{btnSaveJ4, lblJ4FactoryCode, edtJ4FactoryCode})
        w->setVisible(offer);
}

void TfmCloseFN::ReadJ4Params()
{
    Tambrel::TQuorin &d = Driver();
    TJ4CloseFNRec &r = FJ4Params;
    // Called inside the close step while the register is still connected. Each string field is
    // trimmed, and CashierINN is cleared so that no value from an earlier read stays in the
    // record.
    r.DocNumber = d.DocumentNumber();
    r.FiscalSign = d.FiscalSignAsString();
    r.Address = ReadTableStr(18, 1, 9).trimmed();
    r.PayPlace = ReadTableStr(18, 1, 14).trimmed();
    r.UserName = ReadTableStr(18, 1, 7).trimmed();
    r.INN = ReadTableStr(18, 1, 2).trimmed();
    r.RNM = ReadTableStr(18, 1, 3).trimmed();
    r.KKTSerial = ReadTableStr(18, 1, 1).trimmed();
    r.FFD = ReadFFD();
    // The cashier who closed: the one the cashier page wrote (the system administrator's name), not the one
    // of the registration.
    r.Cashier = ReadTableStr(2, 30, 2).trimmed();
    r.CashierINN.clear();
    r.FNSerial = ReadTableStr(18, 1, 4).trimmed();
    // Each Check throws on a failed call; that ends the read and leaves FJ4Read false. The date
    // part of Date() and the time part of Time() are joined into one value.
    Check(d.FNGetStatus());
    Check(d.FNFindDocument());
    r.DateTime = QDateTime(d.Date().date(), d.Time().time());
    Check(d.FNGetCurrentSessionParams());
    r.SessionNumber = d.SessionNumber();
}

void TfmCloseFN::btnSaveJ4Click()
{
    // The proposed name combines the close document type, the register serial and the close time
    // from the read report with the factory code as typed. An empty result from the dialog saves
    // nothing.
    const QString proposed = J4FileName(J4DocCloseFN, FJ4Params.KKTSerial, FJ4Params.DateTime, edtJ4FactoryCode->text());
    const QString fileName =
        tessarin::Prompts::SaveFileName(this, tr("Сохранить в формате J4"), proposed, TextFileFilter, QStringLiteral("txt"));
    if (!fileName.isEmpty())
        FJ4Params.SaveToFile(fileName);
}

void TfmCloseFN::Next()
{
    Controller().NextPageClass = TPageClass("TfmSelectWorkType");
}

} // namespace orvelle
