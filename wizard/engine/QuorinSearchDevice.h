#pragma once
// The search for a register on one serial port: a worker thread with a driver object of its own tries the
// port at nine baud rates in a fixed order and stops at the first that answers.
//
// What the page reads (the state, the device's name and serial number, the rate found) changes only
// through Publish, one step under the object's lock: the page never sees a device as found before its
// name, serial number, rate and row text are all set.

#include "QuorinDevice.h"
#include "SearchDeviceIntf.h"

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace tessarin {
class TNotifyThread;
}

namespace orvelle {

// Everything a search shows its readers.
struct TSearchResult
{
    TSearchState State;
    QString Name;
    QString Serial;
    TSearchParamsRec Params;
};

class TQuorinSearchDevice : public ISearchDevice
{
    Q_DECLARE_TR_FUNCTIONS(orvelle::TQuorinSearchDevice)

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

    // Called after every change of what the readers see, with a copy of it as they can see it now, on the
    // thread that made the change (tests; set it before Search).
    using TPublishEvent = std::function<void(const TSearchResult &result)>;
    void SetOnPublish(TPublishEvent event) { FOnPublish = std::move(event); }

private:
    void SearchBody();
    // Changes what the readers see, in one step under the lock.
    void Publish(const std::function<void(TSearchResult &result)> &change);

    const QList<int> FBaudrates;
    std::unique_ptr<TQuorinDevice> FDevice;
    TSearchResult FResult; // guarded by FLock; changed only through Publish
    std::unique_ptr<tessarin::TNotifyThread> FThread;
    std::atomic<bool> FCancel{false};
    TPublishEvent FOnPublish;
    mutable std::mutex FLock;
};

} // namespace orvelle
