#include "CheckLANPage.h"

#include "CheckLanWorkTask.h"
#include "FormKit.h"
#include "untController.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvelle {

namespace kit = tessarin::kit;

TCheckLANPage::TCheckLANPage(const char *name, const QString &caption, QWidget *parent) : TParamPage(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);

    lblStatus = kit::Label(this, "lblStatus", tr("Подключение..."));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus->setWordWrap(true);
    btnStart = kit::Button(this, "btnStart", tr("Повторить"));
    btnStop = kit::Button(this, "btnStop", tr("Остановить"));
    btnStop->setProperty("sweepSkipEnabled", true); // enabled only while a check runs
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(200);

    connect(btnStart, &QPushButton::clicked, this, [this] { CallHandler([this] { btnStartClick(); }); });
    connect(btnStop, &QPushButton::clicked, this, [this] { CallHandler([this] { btnStopClick(); }); });
    connect(Timer, &QTimer::timeout, this, [this] { CallHandler([this] { UpdateView(); }); });

    // FormCreate: the check task, reporting its end on the GUI thread.
    FTask = new TCheckLANWorkTask(this);
    FTask->SetOnCompleted([this](TWorkThread *) { CallHandler([this] { TaskCompleted(); }); });

    kit::Column{
        lblStatus,
        kit::Row{btnStart, btnStop, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);
}

TCheckLANPage::~TCheckLANPage()
{
    // FormDestroy: the worker ends before the page goes.
    Timer->stop();
    FTask->SetOnCompleted({});
    FTask->Stop();
}

void TCheckLANPage::FormShow()
{
    lblStatus->setText(tr("Проверка соединения..."));
    Start();
}

void TCheckLANPage::Start()
{
    TController &c = Controller();
    c.EnablePrev(false);
    c.EnableNext(false);
    c.EnableHome(false);
    lblStatus->setText(tr("Подключение..."));
    btnStart->setEnabled(false);
    btnStop->setEnabled(true);
    Timer->start();
    FTask->Execute();
}

void TCheckLANPage::UpdateView()
{
    btnStart->setEnabled(!FTask->State().IsRunning() && !FTask->Active());
    lblStatus->setText(FTask->State().Text());
}

void TCheckLANPage::TaskCompleted()
{
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    Timer->stop();
    UpdateView();
    // A check that ends after the user left the page leaves the buttons of the page now shown alone.
    if (Controller().CurrentPage != this)
        return;
    TController &c = Controller();
    c.EnablePrev(true);
    c.EnableNext(true);
    c.EnableHome(true);
}

void TCheckLANPage::btnStartClick()
{
    Start();
}

void TCheckLANPage::btnStopClick()
{
    FTask->Stop();
}

void TCheckLANPage::StopTask()
{
    if (FTask->Active())
        FTask->Stop();
    Timer->stop();
}

void TCheckLANPage::hideEvent(QHideEvent *event)
{
    TParamPage::hideEvent(event);
    // Leaving the page by any road ends its check: no check runs on the driver behind another page.
    // A minimised window keeps the page and its check.
    if (isHidden())
        StopTask();
}

void TCheckLANPage::Next()
{
    StopTask();
    Controller().NextPageClass = TPageClass("TfmOFDExchangeState");
}

void TCheckLANPage::Prev()
{
    StopTask();
}

void TCheckLANPage::Home()
{
    StopTask();
}

} // namespace orvelle
