#pragma once
// The search for a register on one serial port: a worker thread with a driver object of its own tries the
// port at nine baud rates in a fixed order and stops at the first that answers.
//
// The worker publishes its result in one step under the object's lock: the page never sees a device as
// found before its name, serial number, rate and row text are all set.

#include "QuorinDevice.h"
#include "SearchDeviceIntf.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace tessarin {
class TNotifyThread;
}

namespace orvelle {

class TQuorinSearchDevice : public ISearchDevice
{
public:
    TQuorinSearchDevice();
    ~TQuorinSearchDevice() override;
    TQuorinSearchDevice(const TQuorinSearchDevice &) = delete;
    TQuorinSearchDevice &operator=(const TQuorinSearchDevice &) = delete;

    void Search() override;
    void Stop() override;
    void Added() override;
    QString GetName() const override;
    QString GetSerial() const override;
    TSearchState GetState() const override;
    TSearchParamsRec GetParams() const override;
    void SetParams(const TSearchParamsRec &params) override;
    QList<int> GetBaudrates() const override { return FBaudrates; }

    // Waits for the worker to end (no stop request).
    void WaitFor();
    // The search's own driver object (for tests: its journal).
    TQuorinDevice &Device() { return *FDevice; }

private:
    void SearchBody();
    void SetText(const QString &text);

    const QList<int> FBaudrates;
    std::unique_ptr<TQuorinDevice> FDevice;
    TSearchParamsRec FParams;
    TSearchState FState;
    std::unique_ptr<tessarin::TNotifyThread> FThread;
    std::atomic<bool> FCancel{false};
    QString FName;
    QString FSerial;
    mutable std::mutex FLock; // guards FParams, FState, FName, FSerial
};

} // namespace orvelle
