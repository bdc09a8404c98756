#pragma once
// A thread that runs one method of its owner once. Created suspended (not started); destroying it asks it
// to stop and waits for it to end.

#include <QThread>

#include <functional>

namespace tessarin {

class TNotifyThread : public QThread
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TNotifyThread *sender)>;

    static TNotifyThread *CreateThread(TNotifyEvent onExecute, QObject *parent = nullptr);
    explicit TNotifyThread(TNotifyEvent onExecute, QObject *parent = nullptr);
    ~TNotifyThread() override;

    bool Terminated() const { return isInterruptionRequested(); }
    void Terminate() { requestInterruption(); }

protected:
    void run() override;

private:
    TNotifyEvent m_onExecute;
};

} // namespace tessarin
