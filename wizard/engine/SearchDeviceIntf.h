#pragma once
// A search for a register on one serial port: its parameters, its state and its interface.

#include <QList>
#include <QString>

#include <memory>

namespace orvelle {

struct TSearchParamsRec
{
    int PortNumber = 0; // COM port number
    int Baudrate = 0;   // bits per second: the rate that answered
    int Timeout = 0;    // milliseconds
};

struct TSearchState
{
    bool Finished = false;
    bool Succeded = false;
    QString Text;
    int DeviceID = 0;   // the device's model number
    bool Added = false; // the page has listed it
};

class ISearchDevice
{
public:
    virtual ~ISearchDevice() = default;
    virtual void Search() = 0;
    virtual void Stop() = 0;
    virtual void Added() = 0;
    virtual QString GetName() const = 0;
    virtual QString GetSerial() const = 0;
    virtual TSearchState GetState() const = 0;
    virtual TSearchParamsRec GetParams() const = 0;
    virtual void SetParams(const TSearchParamsRec &params) = 0;
    virtual QList<int> GetBaudrates() const = 0;
};

using ISearchDevicePtr = std::shared_ptr<ISearchDevice>;

} // namespace orvelle
