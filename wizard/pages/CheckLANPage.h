#pragma once
// The frame of the two connection check pages of the OFD setup (Ethernet and RNDIS): runs the LAN check
// task in the background, shows its progress on a 200 ms timer and lets the user repeat or stop it. While
// the check runs, "Далее >" and home stay disabled; "< Назад" stops the check and waits for it first, so no
// page before it uses the driver while the check's worker does.

#include "ParamPage.h"

class QLabel;
class QPushButton;
class QTimer;

namespace orvelle {

class TCheckLANWorkTask;

class TCheckLANPage : public TParamPage
{
    Q_OBJECT

public:
    // The page's object name and caption.
    TCheckLANPage(const char *name, const QString &caption, QWidget *parent = nullptr);
    ~TCheckLANPage() override;

    QLabel *lblStatus = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnStop = nullptr;
    QTimer *Timer = nullptr;
    TCheckLANWorkTask *Task() const { return FTask; }

    void Next() override;
    void Prev() override;
    void Home() override;

    void Start();
    void UpdateView();
    void btnStartClick();
    void btnStopClick();

protected:
    void FormShow() override;
    void hideEvent(QHideEvent *event) override;

private:
    void TaskCompleted();
    // Stops a running check and waits for its worker.
    void StopTask();

    TCheckLANWorkTask *FTask = nullptr;
};

} // namespace orvelle
