/*
 * Runs one port search on a TNotifyThread. Search clears the shared result and the cancel flag,
 * then starts SearchBody, which tries each rate in FBaudrates with the object's own driver and
 * locks the port around the device queries. Every change readers see goes through Publish under
 * FLock, and the getters return copies whose strings are detached. Stop only sets FCancel, which
 * is checked at the start of each attempt, so an attempt already running goes on to its end.
 */
#include "QuorinSearchDevice.h"

#include "Exceptions.h"
#include "NotifyThread.h"
#include "TaskState.h"
#include "ThreadString.h"
#include "WizardErrors.h"
#include "untUtils2.h"

#include <QCoreApplication>

namespace orvelle {

TQuorinSearchDevice::TQuorinSearchDevice()
    : FBaudrates{115200, 4800, 230400, 460800, 921600, 57600, 19200, 9600, 38400},
      FDevice(std::make_unique<TQuorinDevice>())
{
    FDevice->setOFDExchangeSuspended(true);
    // Until SetParams is called, the published parameters carry a 600 ms timeout.
    FResult.Params.Timeout = 600;
}

TQuorinSearchDevice::~TQuorinSearchDevice()
{
    // Ends the worker before its driver object goes: the attempt in progress finishes, no new one starts.
    FCancel = true;
    FThread.reset();
    FDevice->Disconnect();
}

void TQuorinSearchDevice::Publish(const std::function<void(TSearchResult &result)> &change)
{
    // The copy is taken under the lock and the callback runs after the lock is released; since
    // std::mutex is not recursive, this lets the callback call the getters.
    TSearchResult seen;
    {
        std::lock_guard lock(FLock);
        change(FResult);
        if (FOnPublish) {
            seen = FResult;
            seen.State.Text = DetachedCopy(FResult.State.Text);
            seen.Name = DetachedCopy(FResult.Name);
            seen.Serial = DetachedCopy(FResult.Serial);
        }
    }
    if (FOnPublish)
        FOnPublish(seen);
}

void TQuorinSearchDevice::SetParams(const TSearchParamsRec &params)
{
    Publish([&params](TSearchResult &r) { r.Params = params; });
    // The driver is disconnected before its port and timeout change.
    FDevice->Disconnect();
    FDevice->setPortNumber(params.PortNumber);
    FDevice->setTimeout(params.Timeout);
    FDevice->setConnectionType(0);
    FDevice->setProtocolType(0);
}

TSearchParamsRec TQuorinSearchDevice::GetParams() const
{
    std::lock_guard lock(FLock);
    return FResult.Params;
}

// The readers get copies that share no storage with the worker's strings (see ThreadString.h).
TSearchState TQuorinSearchDevice::GetState() const
{
    std::lock_guard lock(FLock);
    TSearchState state = FResult.State;
    state.Text = DetachedCopy(FResult.State.Text);
    return state;
}

QString TQuorinSearchDevice::GetName() const
{
    std::lock_guard lock(FLock);
    return DetachedCopy(FResult.Name);
}

QString TQuorinSearchDevice::GetSerial() const
{
    std::lock_guard lock(FLock);
    return DetachedCopy(FResult.Serial);
}

void TQuorinSearchDevice::Added()
{
    Publish([](TSearchResult &r) { r.State.Added = true; });
}

void TQuorinSearchDevice::Stop()
{
    FCancel = true;
}

void TQuorinSearchDevice::WaitFor()
{
    if (FThread)
        FThread->Join();
}

void TQuorinSearchDevice::Search()
{
    // The previous worker is released before the result is cleared and a new worker is created.
    FThread.reset();
    Publish([](TSearchResult &r) { r.State = TSearchState(); });
    // Cleared here, before the worker exists, so that a stop right after Search is never lost.
    FCancel = false;
    FThread.reset(tessarin::TNotifyThread::CreateThread([this](tessarin::TNotifyThread *) { SearchBody(); }));
    FThread->start();
}

void TQuorinSearchDevice::SearchBody()
{
    // The port is read once, so a SetParams during the run does not change the port this run
    // tries.
    const int port = GetParams().PortNumber;
    TQuorinDevice &dev = *FDevice;
    for (int i = 0; i < FBaudrates.size(); ++i) {
        const int rate = FBaudrates[i];
        // Only the last rate's failure publishes an outcome; earlier failures are swallowed and
        // the loop moves on. After a stop during the third rate, each later rate throws at once,
        // and the ninth publishes the cancel message.
        const bool last = i == FBaudrates.size() - 1;
        try {
            if (FCancel)
                throw ETaskAbort(tr("Поиск отменен"));
            const QString progress = tr("Поиск: ") + QString::number(rate);
            Publish([&progress](TSearchResult &r) { r.State.Text = progress; });
            dev.Disconnect();
            dev.setConnectionType(0);
            dev.setProtocolType(0);
            dev.setComNumber(port);
            dev.setTimeout(1000);
            dev.setSearchTimeout(600);
            dev.setMaxCommandSendCount(1);
            dev.setMaxAnswerReadCount(1);
            dev.setBaudRate(TQuorinBaudrate::BaudrateToCode(rate));
            // When LockPort fails, Check throws and the outer catch moves on to the next rate.
            dev.Check(dev.LockPort());

            int r = 0;
            QString description;
            int model = 0;
            QString serial;
            try {
                r = dev.GetDeviceMetrics();
                // Negative results are failures. A positive result still counts as found: its code
                // and description are appended to the row text.
                if (r < 0)
                    throw tessarin::Exception(dev.ErrorText(r));
                description = dev.ResultCodeDescription();
                model = dev.UModel();
                // When reading the serial number fails, the driver's result description takes its
                // place.
                serial = dev.ReadSerialNumber() == 0 ? dev.SerialNumber() : dev.ResultCodeDescription();
            } catch (...) {
                dev.UnlockPort();
                throw;
            }
            dev.UnlockPort();

            const QString name = dev.UDescription().trimmed();
            serial = serial.trimmed();
            // One substitution pass: a '%' in the device's texts stays as it is.
            QString text = tr("%1, COM%2, %3, ЗН: %4")
                               .arg(name, QString::number(port), QString::number(rate), serial);
            // For example, r = 3 adds ": 3, <description>" to the row text.
            if (r > 0)
                text += QStringLiteral(": %1, %2").arg(QString::number(r), description);
            Publish([&](TSearchResult &r) {
                r.Name = name;
                r.Serial = serial;
                r.Params.Baudrate = rate;
                r.State.DeviceID = model;
                r.State.Text = text;
                r.State.Succeded = true;
                r.State.Finished = true;
            });
            dev.Disconnect();
            return;
        } catch (const std::exception &e) {
            dev.Disconnect();
            if (last) {
                // A cancel shows the abort exception's own message; any other failure on the last
                // rate shows "not found".
                const QString outcome = dynamic_cast<const ETaskAbort *>(&e) ? ExceptionMessage(e) : tr("Не найдено");
                Publish([&outcome](TSearchResult &r) {
                    r.State.Text = outcome;
                    r.State.Succeded = false;
                    r.State.Finished = true;
                });
            }
        }
    }
}

} // namespace orvelle
