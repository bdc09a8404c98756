#pragma once
// The computer's serial ports, each with a COM number.
//
// COM numbers of the system's port names (one mapping for the whole program):
//   Windows  "COMn"                      -> n
//   Linux    ttyS0 .. ttyS31              -> COM1  .. COM32
//            ttyUSB0 .. ttyUSB31          -> COM33 .. COM64
//            ttyACM0 .. ttyACM31          -> COM65 .. COM96
//            ttyAMA0 .. ttyAMA31          -> COM97 .. COM128
// A name outside these (and a "/dev/" prefix is ignored) has no COM number and is not listed. The numbers
// stay the same whichever other ports are plugged in, and all lie within the COM1..COM256 of the driver.

#include <QList>
#include <QString>

#include <functional>

namespace orvelle {

struct TSerialPortRec
{
    QString Name;         // "COM" + the number
    QString FriendlyName; // the port's description followed by " (COMn)"
    QString HWStr;        // the first hardware identifier ("USB\VID_xxxx&PID_xxxx" for USB ports)
    int ComNumber = -1;

    int vid() const; // USB vendor identifier parsed from HWStr, 0 when it has none
    int pid() const; // USB product identifier, 0 when it has none (or no vendor identifier)
};

// A serial port as the system lists it.
struct TSystemSerialPort
{
    QString PortName;    // "ttyUSB0", "/dev/ttyS0", "COM3"
    QString Description; // the system's description of the device; may be empty
    QString HardwareId;  // first hardware identifier; empty when the system gives none
};

using TSerialPortSource = std::function<QList<TSystemSerialPort>()>;

class TSerialPorts
{
public:
    // Fills the list from the port source (the system's ports unless a source was set).
    void EnumPorts();
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    const TSerialPortRec &operator[](int index) const { return FItems[index]; }
    const QList<TSerialPortRec> &Items() const { return FItems; }
    int IndexOfComNumber(int comNumber) const;

    // Replaces the system's port list (tests, benchmarks); an empty function restores it.
    static void SetPortSource(TSerialPortSource source);
    // The system's serial ports (QSerialPortInfo).
    static QList<TSystemSerialPort> SystemPorts();

private:
    QList<TSerialPortRec> FItems;
};

// The COM number of a system port name by the mapping above; -1 when it has none.
int ComNumberOfPortName(const QString &portName);
// The number between the first "(COM" and the next ")" of a friendly name; -1 when either is missing,
// the text between is not a number, or the name contains "(LPT".
int ComNumberOfFriendlyName(const QString &friendlyName);

} // namespace orvelle
