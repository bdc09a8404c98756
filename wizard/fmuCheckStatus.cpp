/*
 * A wizard page that lets the user go on only once the register's shift is closed and no messages
 * wait for the OFD, and that shows how far the register's clock is from the PC's. FormShow and the
 * refresh button run UpdateStatus, which reads the register, fills the labels and sets the
 * controller's Next gate. The close-shift and time-sync buttons act on the register and then run
 * UpdateStatus again. The skip button appears only while messages remain. The three subclasses
 * differ only in Next.
 */
#include "fmuCheckStatus.h"

#include "untController.h"
#include "untDriver.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace orvelle {

namespace {

// UpdateStatus also compares the shown difference text with this to pick green or red.
const QString kTimeMatches = QStringLiteral("время совпадает");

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

} // namespace

QString TimeDiffToStr(const QDateTime &pcTime, const QDateTime &kktTime)
{
    // Absolute whole seconds, so the sign of the difference is ignored and anything under one
    // second counts as matching. 125 s gives m = 2, r = 5, "2 мин. 5 сек."; 45 s gives an empty
    // minute part and " 45 сек.".
    const qint64 s = qAbs(pcTime.msecsTo(kktTime)) / 1000;
    if (s == 0)
        return kTimeMatches;
    const qint64 m = s / 60;
    const qint64 r = s % 60;
    return (m > 0 ? QString::number(m) + QStringLiteral(" мин.") : QString()) + QLatin1Char(' ') + QString::number(r)
        + QStringLiteral(" сек.");
}

TfmCheckStatus::TfmCheckStatus(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCheckStatus"));
    setWindowTitle(QStringLiteral("Проверка состояния"));

    lblOFDStatus = new QLabel(this);
    lblOFDStatus->setObjectName(QStringLiteral("lblOFDStatus"));
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPixelSize(13);
    statusFont.setBold(true);
    lblOFDStatus->setFont(statusFont);
    lblOFDStatus->setWordWrap(true);
    lblOFDStatus->setMinimumHeight(40);

    // Each button is created with auto-default off and its clicked signal bound to the given
    // member slot.
    auto button = [this](const char *name, const char *text, void (TfmCheckStatus::*slot)()) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    btnUpdataState = button("btnUpdataState", "Обновить состояние", &TfmCheckStatus::btnUpdataStateClick);
    btnCloseSession = button("btnCloseSession", "Закрыть смену", &TfmCheckStatus::btnCloseSessionClick);
    btnSkip = button("btnSkip", "Пропустить проверку...", &TfmCheckStatus::btnSkipClick);
    // Only UpdateStatus shows it, and only when unsent messages remain.
    btnSkip->hide();
    btnSyncDateTime = button("btnSyncDateTime", "Синхронизировать дату и время", &TfmCheckStatus::btnSyncDateTimeClick);

    auto label = [this](const char *name, const QString &text, bool bold) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    lbl2 = label("lbl2", QStringLiteral("Дата и время в ККТ:"), false);
    lblTimeKKT = label("lblTimeKKT", QString(), true);
    lbl4 = label("lbl4", QStringLiteral("Дата и время в ПК:"), false);
    lblTimePC = label("lblTimePC", QString(), true);
    lblTimeDiffInfo = label("lblTimeDiffInfo", QStringLiteral("Разница во времени:"), false);
    lblTimeDiff = label("lblTimeDiff", QStringLiteral("0"), false);

    auto *times = new QGridLayout;
    times->addWidget(lbl2, 0, 0);
    times->addWidget(lblTimeKKT, 0, 1);
    times->addWidget(lbl4, 1, 0);
    times->addWidget(lblTimePC, 1, 1);
    times->addWidget(lblTimeDiffInfo, 2, 0);
    times->addWidget(lblTimeDiff, 2, 1);
    times->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnUpdataState);
    buttons->addWidget(btnCloseSession);
    buttons->addWidget(btnSkip);
    buttons->addStretch();

    auto *sync = new QHBoxLayout;
    sync->addWidget(btnSyncDateTime);
    sync->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblOFDStatus);
    layout->addLayout(buttons);
    layout->addSpacing(12);
    layout->addLayout(times);
    layout->addLayout(sync);
    layout->addStretch();
}

void TfmCheckStatus::FormShow()
{
    UpdateStatus();
}

void TfmCheckStatus::btnUpdataStateClick()
{
    CallHandler([this] { UpdateStatus(); });
}

void TfmCheckStatus::UpdateStatus()
{
    TController &c = Controller();
    // The gate is closed until the check has passed: a failure below leaves it closed.
    c.EnableNext(false);
    btnSkip->hide();

    Tambrel::TQuorin &d = Driver();
    int n = 0; // stays 0 (and so disconnects) when a step fails before the count is read
    const auto disconnect = qScopeGuard([&] {
        if (n == 0)
            d.Disconnect();
    });

    Check(d.GetECRStatus());
    // The register's moment joins the date part of Date() with the time part of Time().
    const QDateTime kktTime(d.Date().date(), d.Time().time());
    const QDateTime pcTime = QDateTime::currentDateTime();
    lblTimePC->setText(ShortDateLongTime(pcTime));
    lblTimeKKT->setText(ShortDateLongTime(kktTime));
    const QString diff = TimeDiffToStr(pcTime, kktTime);
    lblTimeDiff->setText(diff);
    SetTextColor(lblTimeDiff, diff == kTimeMatches ? QColor(0, 128, 0) : QColor(Qt::red));

    // Only ECRMode 4 counts as a closed shift; in any other mode the close-shift button stays
    // enabled.
    const bool shiftClosed = d.ECRMode() == 4;
    btnCloseSession->setEnabled(!shiftClosed);

    // OFD exchange is resumed before the pending message count is read.
    d.setOFDExchangeSuspended(false);
    Check(d.FNGetInfoExchangeStatus());
    // From here on, a zero count still disconnects on exit, while a nonzero one keeps the
    // connection.
    n = d.MessageCount();
    // Refresh stays enabled only while messages remain.
    btnUpdataState->setEnabled(n != 0);

    // For example, a closed shift with 3 unsent messages keeps Next off and shows the skip button.
    c.EnableNext(shiftClosed && n == 0);
    if (!shiftClosed) {
        SetTextColor(lblOFDStatus, Qt::red);
        lblOFDStatus->setText(QStringLiteral("Внимание! Смена не закрыта.\r\nПродолжение невозможно"));
    } else if (n <= 0) {
        SetTextColor(lblOFDStatus, Qt::black);
        lblOFDStatus->setText(
            QStringLiteral("Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения"));
        btnSkip->hide();
    } else {
        SetTextColor(lblOFDStatus, Qt::red);
        lblOFDStatus->setText(
            QStringLiteral("Внимание! Есть неотправленные сообщения для ОФД (%1 шт.)\r\nПродолжение невозможно").arg(n));
        btnSkip->show();
    }
    // While messages remain the connection stays open, so the driver (its OFD exchange no longer suspended)
    // can keep sending them.
}

void TfmCheckStatus::btnCloseSessionClick()
{
    CallHandler([this] {
        {
            Tambrel::TQuorin &d = Driver();
            const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
            Check(d.GetECRStatus());
            // In ECRMode 8 the current check is cancelled and its printing awaited before the
            // report with cleaning is printed.
            if (d.ECRMode() == 8) {
                Check(d.SysAdminCancelCheck());
                Check(d.WaitForPrinting());
            }
            Check(d.PrintReportWithCleaning());
            Check(d.WaitForPrinting());
        }
        UpdateStatus();
    });
}

void TfmCheckStatus::btnSyncDateTimeClick()
{
    CallHandler([this] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        // Both values come from the PC clock at the moment of the click; the date is set and
        // confirmed before the time is set.
        d.setDate(QDateTime::currentDateTime());
        d.setTime(QDateTime::currentDateTime());
        Check(d.SetDate());
        Check(d.ConfirmDate());
        Check(d.SetTime());
        // UpdateStatus runs inside this handler's guard, so the connection is closed on return
        // even when messages remain.
        UpdateStatus();
    });
}

void TfmCheckStatus::btnSkipClick()
{
    CallHandler([this] {
        // Next is enabled first, then the page's own Next sets NextPageClass, which the
        // controller's Next then follows.
        Controller().EnableNext(true);
        Next();
        Controller().Next();
    });
}

// Each subclass disconnects and names its following page; only the page name differs between them.
void TFmCheckStatusBeforeRegistration::Next()
{
    Driver().Disconnect();
    Controller().NextPageClass = TPageClass("TfmEnterSerial");
}

void TFmCheckStatusBeforeReRegistration::Next()
{
    Driver().Disconnect();
    Controller().NextPageClass = TPageClass("TfmSelectClientType");
}

void TFmCheckStatusBeforeCloseFN::Next()
{
    Driver().Disconnect();
    Controller().NextPageClass = TPageClass("TfmBeforeCloseFN");
}

} // namespace orvelle
