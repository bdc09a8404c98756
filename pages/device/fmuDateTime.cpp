/*
 * Sets the register's date and time from two pickers or from the computer's clock, and shows that
 * clock live in a label. Every reading of the clock goes through Now, which uses the replaceable
 * Clock function when it is set. Each set button writes a picker's value into the driver's Date or
 * Time property and then calls the matching driver command. A one-second timer refreshes the label
 * independently of the buttons.
 */
#include "fmuDateTime.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace tessarin {

namespace {

// The date alone (midnight) and the time of day alone, as the driver's Date and Time take them.
QDateTime DateOf(const QDateTime &Value) { return QDateTime(Value.date(), QTime(0, 0)); }
// Unlike DateOf, this keeps the value's own date alongside its time, so the Time property always
// receives a whole date-time.
QDateTime TimeOf(const QDateTime &Value) { return QDateTime(Value.date(), Value.time()); }

// The locale's long time form without a time-zone name.
QString LongTimeText(const QTime &Time)
{
    // Example: a format "HH:mm:ss t" loses its 't' to become "HH:mm:ss ", and the trim leaves
    // "HH:mm:ss".
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale().toString(Time, format.trimmed());
}

} // namespace

std::function<QDateTime()> &TfmDateTime::Clock()
{
    // A function-local static: one clock shared by every page, built on first use and empty until
    // a caller assigns it.
    static std::function<QDateTime()> clock;
    return clock;
}

// An empty Clock falls back to the system's current date and time.
QDateTime TfmDateTime::Now() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

TfmDateTime::TfmDateTime(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmDateTime"));
    setWindowTitle(tr("Дата и время"));

    // One reading feeds both pickers, so they start at the same moment.
    const QDateTime now = Now();
    QGroupBox *gbDate = kit::Group(this, "gbDate", tr("Дата"));
    dtpDate = kit::DateTimeEdit(gbDate, "dtpDate", kit::ShortDateFormat(), now);
    dtpDate->setCalendarPopup(true);
    btnCurrentDate = kit::Button(gbDate, "btnCurrentDate", tr("Текущая дата"));
    btnSetDate = kit::Button(gbDate, "btnSetDate", tr("Установить дату"));
    btnConfirmDate = kit::Button(gbDate, "btnConfirmDate", tr("Подтвердить дату"));

    QGroupBox *gbTime = kit::Group(this, "gbTime", tr("Время"));
    // The time picker shows only hours, minutes and seconds, but its date part still holds this
    // reading's date, which TimeOf passes on.
    dtpTime = kit::DateTimeEdit(gbTime, "dtpTime", QStringLiteral("HH:mm:ss"), now);
    btnCurrentTime = kit::Button(gbTime, "btnCurrentTime", tr("Текущее время"));
    btnSetTime = kit::Button(gbTime, "btnSetTime", tr("Установить время"));

    QGroupBox *gbDateTime = kit::Group(this, "gbDateTime", tr("Текущие дата и время"));
    lblDateTime = kit::Label(gbDateTime, "lblDateTime");
    lblDateTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnSetCurrentDateTime = kit::Button(gbDateTime, "btnSetCurrentDateTime", tr("Установить текущие дату и время"));

    kit::Column{
        kit::Boxed(gbDate, kit::Row{dtpDate, btnCurrentDate, btnSetDate, btnConfirmDate, kit::Stretch{}}),
        kit::Boxed(gbTime, kit::Row{dtpTime, btnCurrentTime, btnSetTime, kit::Stretch{}}),
        kit::Boxed(gbDateTime, kit::Row{kit::Stretched(lblDateTime), btnSetCurrentDateTime}),
        kit::Stretch{},
    }.attachTo(this);

    // The computer's clock, every second from start-up whether the page is shown or not.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    // Each tick runs TimerTimer through CallHandler instead of calling it directly.
    connect(Timer, &QTimer::timeout, this, [this] { CallHandler([this] { TimerTimer(); }); });
    Timer->start();
    // Called once at once, so the label is filled before the first tick a second later.
    TimerTimer();

    BindClick(btnCurrentDate, this, &TfmDateTime::btnCurrentDateClick);
    BindClick(btnCurrentTime, this, &TfmDateTime::btnCurrentTimeClick);
    BindClick(btnSetDate, this, &TfmDateTime::btnSetDateClick);
    BindClick(btnConfirmDate, this, &TfmDateTime::btnConfirmDateClick);
    BindClick(btnSetTime, this, &TfmDateTime::btnSetTimeClick);
    BindClick(btnSetCurrentDateTime, this, &TfmDateTime::btnSetCurrentDateTimeClick);
}

void TfmDateTime::TimerTimer()
{
    const QDateTime now = Now();
    // The short date, two spaces, then the long time without a zone.
    lblDateTime->setText(QLocale().toString(now.date(), QLocale::ShortFormat) + QStringLiteral("  ")
                         + LongTimeText(now.time()));
}

// This only moves the picker: nothing is sent to the register until a set button is clicked.
void TfmDateTime::btnCurrentDateClick() { dtpDate->setDate(Now().date()); }

void TfmDateTime::btnCurrentTimeClick() { dtpTime->setTime(Now().time()); }

void TfmDateTime::btnSetDateClick()
{
    const TButtonsDisabled frame(this);
    // DateOf drops the picker's time, so the Date property gets midnight of the chosen day.
    Driver().setDate(DateOf(dtpDate->dateTime()));
    Driver().SetDate();
}

void TfmDateTime::btnConfirmDateClick()
{
    const TButtonsDisabled frame(this);
    // Confirming sends the picker's date on its own, independent of whether btnSetDate was clicked
    // before.
    Driver().setDate(DateOf(dtpDate->dateTime()));
    Driver().ConfirmDate();
}

void TfmDateTime::btnSetTimeClick()
{
    const TButtonsDisabled frame(this);
    // The Time property receives the picker's date together with its time.
    Driver().setTime(TimeOf(dtpTime->dateTime()));
    Driver().SetTime();
}

// One reading of the clock gives both the date and the time: a run across midnight sets the date and the
// time of the same moment, never the new day's early time on the old day.
void TfmDateTime::btnSetCurrentDateTimeClick()
{
    const TButtonsDisabled frame(this);
    const QDateTime now = Now();
    TDriver &d = Driver();
    // The order is SetDate, then ConfirmDate, then SetTime, each checked by Check.
    d.setDate(DateOf(now));
    Check(d.SetDate());
    // The Date property is written again from the same reading, so ConfirmDate gets that date
    // without depending on what the property holds after SetDate.
    d.setDate(DateOf(now));
    Check(d.ConfirmDate());
    d.setTime(TimeOf(now));
    Check(d.SetTime());
}

} // namespace tessarin
