/*
 * Shows whether the register's session is closed, how many messages still wait for the OFD, and
 * how far its clock is from the PC's. It allows "Далее >" only when the session is closed and no
 * message waits. UpdateStatus reads all of this in one step, then fills the labels and the gate.
 * The buttons close the session, set the clock, or skip the check, and each then refreshes the
 * status through UpdateStatus. The three subclasses differ only in where Next leads; each
 * disconnects first.
 */
#include "fmuCheckStatus.h"

#include "FormKit.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>

#include <exception>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

QString TimeMatchesText()
{
    // The same translated text is both shown and compared against when the difference is coloured.
    return QCoreApplication::translate("orvelle::TfmCheckStatus", "время совпадает");
}

// The system's short date and long time.
QString ShortDateLongTime(const QDateTime &value)
{
    return QLocale().toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + value.time().toString(QStringLiteral("HH:mm:ss"));
}

void SetTextColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

void SetBold(QLabel *label)
{
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

} // namespace

QString TimeDiffToStr(const QDateTime &pcTime, const QDateTime &kktTime)
{
    // The difference is absolute and truncated to whole seconds, so anything under a second counts
    // as matching.
    const qint64 s = qAbs(pcTime.msecsTo(kktTime)) / 1000;
    if (s == 0)
        return TimeMatchesText();
    // For example, 125 s gives m = 2 and r = 5, so "2 мин. 5 сек.". Under a minute, the result
    // starts with a blank followed by the seconds.
    const qint64 m = s / 60;
    const qint64 r = s % 60;
    return (m > 0 ? QCoreApplication::translate("orvelle::TfmCheckStatus", "%1 мин.").arg(m) : QString())
        + QLatin1Char(' ') + QCoreApplication::translate("orvelle::TfmCheckStatus", "%1 сек.").arg(r);
}

TfmCheckStatus::TfmCheckStatus(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCheckStatus"));
    setWindowTitle(tr("Проверка состояния"));

    lblOFDStatus = kit::Label(this, "lblOFDStatus");
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPixelSize(13);
    statusFont.setBold(true);
    lblOFDStatus->setFont(statusFont);
    lblOFDStatus->setWordWrap(true);
    lblOFDStatus->setMinimumHeight(40);

    btnUpdataState = kit::Button(this, "btnUpdataState", tr("Обновить состояние"));
    btnCloseSession = kit::Button(this, "btnCloseSession", tr("Закрыть смену"));
    btnSkip = kit::Button(this, "btnSkip", tr("Пропустить проверку..."));
    // The skip button appears only while messages wait in a closed session.
    btnSkip->hide();
    btnSyncDateTime = kit::Button(this, "btnSyncDateTime", tr("Синхронизировать дату и время"));
    connect(btnUpdataState, &QPushButton::clicked, this, &TfmCheckStatus::btnUpdataStateClick);
    connect(btnCloseSession, &QPushButton::clicked, this, &TfmCheckStatus::btnCloseSessionClick);
    connect(btnSkip, &QPushButton::clicked, this, &TfmCheckStatus::btnSkipClick);
    connect(btnSyncDateTime, &QPushButton::clicked, this, &TfmCheckStatus::btnSyncDateTimeClick);

    lbl2 = kit::Label(this, "lbl2", tr("Дата и время в ККТ:"));
    lblTimeKKT = kit::Label(this, "lblTimeKKT");
    SetBold(lblTimeKKT);
    lbl4 = kit::Label(this, "lbl4", tr("Дата и время в ПК:"));
    lblTimePC = kit::Label(this, "lblTimePC");
    SetBold(lblTimePC);
    lblTimeDiffInfo = kit::Label(this, "lblTimeDiffInfo", tr("Разница во времени:"));
    lblTimeDiff = kit::Label(this, "lblTimeDiff", QStringLiteral("0"));

    kit::Column{
        lblOFDStatus,
        kit::Row{btnUpdataState, btnCloseSession, btnSkip, kit::Stretch{}}.noMargins(),
        kit::Space{12},
        kit::Grid{
            {lbl2, lblTimeKKT, kit::Stretch{}},
            {lbl4, lblTimePC},
            {lblTimeDiffInfo, lblTimeDiff},
        }.noMargins(),
        kit::Row{btnSyncDateTime, kit::Stretch{}}.noMargins(),
        kit::Stretch{},
    }.attachTo(this);
    // These show what was read from the register, so they are blank until the read of the new
    // visit succeeds.
    ClearEachVisit({lblOFDStatus, lblTimeKKT, lblTimePC, lblTimeDiff});
}

void TfmCheckStatus::FormShow()
{
    UpdateStatus();
}

void TfmCheckStatus::btnUpdataStateClick()
{
    // Errors are shown by CallHandler and do not leave the click.
    CallHandler([this] { UpdateStatus(); });
}

void TfmCheckStatus::UpdateStatus()
{
    TController &c = Controller();
    // The gate is closed until the check has passed: a failure below leaves it closed.
    c.EnableNext(false);
    // The skip button is hidden until the status decides it is needed again.
    btnSkip->hide();

    // The register is read in a step; what it answered is shown afterwards. A failure of the exchange
    // read still shows the clock and the session read before it.
    struct
    {
        bool status = false;
        QDateTime kktTime;
        QDateTime pcTime;
        int mode = 0;
        // r is filled inside the step and read afterwards, so it lives outside it.
        int n = 0; // stays 0 (and so disconnects) when a step fails before the count is read
    } r;
    std::exception_ptr failure;
    try {
        RunStep([&r] {
            Tambrel::TQuorin &d = Driver();
            // The guard disconnects on every path where no message count was read, including a
            // failure partway.
            const auto disconnect = qScopeGuard([&] {
                if (r.n == 0)
                    d.Disconnect();
            });
            Check(d.GetECRStatus());
            // The register's date and time come from separate reads and are joined into one value.
            r.kktTime = QDateTime(d.Date().date(), d.Time().time());
            r.pcTime = QDateTime::currentDateTime();
            r.mode = d.ECRMode();
            // status is set before the exchange read, so a failure there still shows the clock.
            r.status = true;
            d.setOFDExchangeSuspended(false);
            Check(d.FNGetInfoExchangeStatus());
            r.n = d.MessageCount();
        });
    } catch (...) {
        // The failure is held back so the labels can be filled first; it is rethrown below.
        failure = std::current_exception();
    }
    // Mode 4 is treated as a closed session; any other mode, including 0 after an early failure,
    // counts as open.
    const bool shiftClosed = r.mode == 4;
    if (r.status) {
        lblTimePC->setText(ShortDateLongTime(r.pcTime));
        lblTimeKKT->setText(ShortDateLongTime(r.kktTime));
        const QString diff = TimeDiffToStr(r.pcTime, r.kktTime);
        lblTimeDiff->setText(diff);
        SetTextColor(lblTimeDiff, diff == TimeMatchesText() ? QColor(0, 128, 0) : QColor(Qt::red));
        // Closing the session is offered only while it is open.
        btnCloseSession->setEnabled(!shiftClosed);
    }
    if (failure)
        std::rethrow_exception(failure);
    const int n = r.n;
    // Refreshing stays enabled only while messages wait.
    btnUpdataState->setEnabled(n != 0);

    c.EnableNext(shiftClosed && n == 0);
    if (!shiftClosed) {
        SetTextColor(lblOFDStatus, Qt::red);
        lblOFDStatus->setText(tr("Внимание! Смена не закрыта.\r\nПродолжение невозможно"));
    } else if (n <= 0) {
        SetTextColor(lblOFDStatus, Qt::black);
        lblOFDStatus->setText(tr("Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения"));
        btnSkip->hide();
    } else {
        SetTextColor(lblOFDStatus, Qt::red);
        lblOFDStatus->setText(tr("Внимание! Есть неотправленные сообщения для ОФД (%1 шт.)\r\nПродолжение невозможно").arg(n));
        btnSkip->show();
    }
    // While messages remain the connection stays open, so the driver (its OFD exchange no longer suspended)
    // can keep sending them.
}

// Closes the session with a report and then shows the new status.
void TfmCheckStatus::btnCloseSessionClick()
{
    CallHandler([this] {
        // The report's commands run as a step of their own: the window stays painted while they last.
        RunStep([] {
            Tambrel::TQuorin &d = Driver();
            // The connection is closed after the report, whether or not it succeeded.
            const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
            Check(d.GetECRStatus());
            // In mode 8, the cancel and its print wait run before the report.
            if (d.ECRMode() == 8) {
                Check(d.SysAdminCancelCheck());
                Check(d.WaitForPrinting());
            }
            Check(d.PrintReportWithCleaning());
            Check(d.WaitForPrinting());
        });
        UpdateStatus();
    });
}

void TfmCheckStatus::btnSyncDateTimeClick()
{
    CallHandler([this] {
        // The handler ends with the connection closed, whatever happened: also after the refresh below,
        // which keeps it open while messages for the OFD wait.
        const auto disconnect = [] {
            RunStep([] {
                if (DriverExists())
                    Driver().Disconnect();
            });
        };
        try {
            // The clock's commands run as a step of their own: the window stays painted while they last.
            RunStep([] {
                Tambrel::TQuorin &d = Driver();
                d.setDate(QDateTime::currentDateTime());
                d.setTime(QDateTime::currentDateTime());
                Check(d.SetDate());
                Check(d.ConfirmDate());
                Check(d.SetTime());
            });
            // UpdateStatus may leave the connection open while messages wait; the disconnect below
            // closes it anyway.
            UpdateStatus();
        } catch (...) {
            // On failure the connection is closed too, and the rethrow lets CallHandler show the
            // error.
            disconnect();
            throw;
        }
        disconnect();
    });
}

void TfmCheckStatus::btnSkipClick()
{
    CallHandler([this] {
        // Enabling comes first because Controller().Next() acts only while "Далее >" is enabled;
        // the page's own Next sets where to go.
        Controller().EnableNext(true);
        Next();
        Controller().Next();
    });
}

void TFmCheckStatusBeforeRegistration::Next()
{
    // Each of the three variants closes the connection in a step, then names its own next page.
    RunStep([] { Driver().Disconnect(); });
    Controller().NextPageClass = TPageClass("TfmEnterSerial");
}

void TFmCheckStatusBeforeReRegistration::Next()
{
    RunStep([] { Driver().Disconnect(); });
    Controller().NextPageClass = TPageClass("TfmSelectClientType");
}

void TFmCheckStatusBeforeCloseFN::Next()
{
    RunStep([] { Driver().Disconnect(); });
    Controller().NextPageClass = TPageClass("TfmBeforeCloseFN");
}

} // namespace orvelle
