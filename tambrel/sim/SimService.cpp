// Service functions of the register (service-centre password, point position, resets, reboot, IBM status,
// presenter, firmware-board commands) and what the driver keeps on this machine (logical devices, device
// search over the serial ports, the print server link).
#include "SimHandlers.h"
#include "SimService.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <QSysInfo>

#include <mutex>

namespace Tambrel::Sim {

// Passing a port number unlocks only that port; the AdminUnlockPort handler validates the number
// first, so 0 reaches this function only from AdminUnlockPorts.
void adminUnlockPorts(int comNumber); // SimConnection.cpp; 0: every port

namespace {

// Serializes every access to the process-wide DriverStore: each withStore handler and
// DriverStore::reset take it. findDevice and serverConnect do not take it, because they never
// touch the store.
std::mutex g_storeMutex;

// New service-centre passwords must lie in 0..99999999, which is at most eight decimal digits.
constexpr int kMaxSCPassword = 99999999;

// COM numbers run from 1 to 256, the same range findDevice scans.
bool validComNumber(int n) { return n >= 1 && n <= 256; }
// Baud rates are indexes from 0 to 9, not bit rates; findDevice's inner loop walks the same range.
// The store's default index 6 lies inside it.
bool validBaudRate(int b) { return b >= 0 && b <= 9; }

// ---- logical devices (kept by the driver, not the register) ----------------------------------------------

void putLD(CallContext &c, const LogicalDevice &ld)
{
    // Writes all six fields back to properties, so after AddLD, EnumLD, GetParamLD or SetActiveLD
    // the caller can read the device, including the number addLD assigned.
    c.set(Prop::LDNumber, ld.number);
    c.set(Prop::LDName, ld.name);
    c.set(Prop::LDComNumber, ld.comNumber);
    c.set(Prop::LDBaudrate, ld.baudRate);
    c.set(Prop::LDTimeout, ld.timeout);
    c.set(Prop::LDComputerName, ld.computerName);
}

// Looks the device up by its number, not its position, and returns -1 when no device has it. addLD
// always hands out a number above every existing one, so the first match is the only one.
int ldIndex(const DriverStore &s, int number)
{
    for (int i = 0; i < s.logicalDevices.size(); ++i)
        if (s.logicalDevices[i].number == number)
            return i;
    return -1;
}

// The parameters written before AddLD / SetParamLD; false when the driver cannot keep them.
bool takeLDParams(const CallContext &c, LogicalDevice &ld)
{
    // All three numbers are checked before anything is assigned, so a rejected call leaves ld as
    // it was. A timeout of 0 passes and a negative one fails; the name and computer name are taken
    // unchecked.
    const int com = c.getInt(Prop::LDComNumber);
    const int baud = c.getInt(Prop::LDBaudrate);
    const int timeout = c.getInt(Prop::LDTimeout);
    if (!validComNumber(com) || !validBaudRate(baud) || timeout < 0)
        return false;
    ld.name = c.getString(Prop::LDName);
    ld.comNumber = com;
    ld.baudRate = baud;
    ld.timeout = timeout;
    ld.computerName = c.getString(Prop::LDComputerName);
    return true;
}

using LDHandler = int (*)(CallContext &, DriverStore &);

// Wraps a store handler so it runs under g_storeMutex. It also sets LDCount to the store's size
// after the handler returns, even on failure. For example, deleting the only device returns Ok
// with LDCount 0, and GetCountLD's empty handler relies on this to report the count.
Handler withStore(LDHandler h)
{
    return [h](CallContext &c) {
        std::lock_guard lock(g_storeMutex);
        DriverStore &s = DriverStore::instance();
        const int code = h(c, s);
        c.set(Prop::LDCount, int(s.logicalDevices.size()));
        return code;
    };
}

// The new number is one above the largest existing number, starting from the default 0. An empty
// list therefore gives 1, and numbers 1 and 4 give 5. Numbers freed by DeleteLD are not reused.
int addLD(CallContext &c, DriverStore &s)
{
    LogicalDevice ld;
    if (!takeLDParams(c, ld))
        return Code::InvalidParameter;
    for (const LogicalDevice &other : s.logicalDevices)
        ld.number = qMax(ld.number, other.number);
    ++ld.number;
    s.logicalDevices.append(ld);
    putLD(c, ld);
    return Code::Ok;
}

// Removes the device with the given number. Devices after it move down one position, so the
// indexes EnumLD uses shift.
int deleteLD(CallContext &c, DriverStore &s)
{
    const int i = ldIndex(s, c.getInt(Prop::LDNumber));
    if (i < 0)
        return Code::InvalidParameter;
    s.logicalDevices.removeAt(i);
    return Code::Ok;
}

// Walks devices by position from 0 to LDCount-1, not by number; the withStore wrapper reports
// LDCount with every call.
int enumLD(CallContext &c, DriverStore &s)
{
    const int index = c.getInt(Prop::LDIndex);
    if (index < 0 || index >= s.logicalDevices.size())
        return Code::InvalidParameter;
    putLD(c, s.logicalDevices[index]);
    return Code::Ok;
}

// Edits a copy and stores it only when takeLDParams accepts every value, so a bad call changes
// nothing. The device's number is kept.
int setParamLD(CallContext &c, DriverStore &s)
{
    const int i = ldIndex(s, c.getInt(Prop::LDNumber));
    if (i < 0)
        return Code::InvalidParameter;
    LogicalDevice ld = s.logicalDevices[i];
    if (!takeLDParams(c, ld))
        return Code::InvalidParameter;
    s.logicalDevices[i] = ld;
    return Code::Ok;
}

int getParamLD(CallContext &c, DriverStore &s)
{
    const int i = ldIndex(s, c.getInt(Prop::LDNumber));
    if (i < 0)
        return Code::InvalidParameter;
    putLD(c, s.logicalDevices[i]);
    return Code::Ok;
}

// The active logical device gives the driver its connection parameters.
int setActiveLD(CallContext &c, DriverStore &s)
{
    // Besides recording the active number, this copies the device's connection settings into the
    // driver's own ComNumber, BaudRate, Timeout and ComputerName properties, where the connection
    // reads them.
    const int i = ldIndex(s, c.getInt(Prop::LDNumber));
    if (i < 0)
        return Code::InvalidParameter;
    const LogicalDevice &ld = s.logicalDevices[i];
    s.activeLD = ld.number;
    c.set(Prop::ComNumber, ld.comNumber);
    c.set(Prop::BaudRate, ld.baudRate);
    c.set(Prop::Timeout, ld.timeout);
    c.set(Prop::ComputerName, ld.computerName);
    putLD(c, ld);
    return Code::Ok;
}

int getActiveLD(CallContext &c, DriverStore &s)
{
    // Fails when the active number no longer names a device, for example after that device was
    // deleted.
    const int i = ldIndex(s, s.activeLD);
    if (i < 0)
        return Code::InvalidParameter;
    putLD(c, s.logicalDevices[i]);
    return Code::Ok;
}

// ---- the driver's own searches and links ---------------------------------------------------------------

// Every COM port at every rate, the first register that answers wins.
int findDevice(CallContext &c)
{
    // Ports with nothing at any rate are skipped cheaply. On a port that answers, rates are tried
    // from index 0 upward, and ports from 1 upward. The lowest port wins, then the lowest rate on
    // it: devices on COM3 at rate 2 and COM5 at rate 0 give COM3 and 2.
    const SimWorld &world = SimWorld::instance();
    for (int com = 1; com <= 256; ++com) {
        if (!world.serialAnyBaud(com))
            continue;
        for (int baud = 0; baud <= 9; ++baud)
            if (world.serial(com, baud)) {
                c.set(Prop::ComNumber, com);
                c.set(Prop::BaudRate, baud);
                return Code::Ok;
            }
    }
    return Code::NoConnection;
}

// The print server runs on this computer only.
int serverConnect(CallContext &c)
{
    // The name is trimmed and compared without case, so " LOCALHOST" matches. An empty host-name
    // entry is skipped, so an empty ComputerName cannot match it.
    const QString name = c.getString(Prop::ComputerName).trimmed();
    const QStringList here = {QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QSysInfo::machineHostName()};
    for (const QString &h : here)
        if (!h.isEmpty() && name.compare(h, Qt::CaseInsensitive) == 0)
            return Code::Ok;
    return Code::NoConnection;
}

// ---- the register's service commands -------------------------------------------------------------------

int setPointPosition(CallContext &c)
{
    // The position cannot change while a session or a receipt is open.
    SimDevice &d = *c.device;
    if (d.sessionOpen || d.receipt.open)
        return Code::WrongMode;
    // Connecting reads the register's position into the property: the value written before this call is the
    // one to set.
    bool position = c.getBool(Prop::PointPosition);
    // Scans every pending write and keeps overwriting, so when PointPosition was written several
    // times the last write wins. With none, the property's current value is used.
    for (const auto &[name, value] : std::as_const(c.q.pendingWrites))
        if (name == QLatin1String("PointPosition"))
            position = value.toBool();
    d.pointPosition = position;
    // Writes the value back so the property and the register agree after the call.
    c.set(Prop::PointPosition, position);
    return Code::Ok;
}

int setSCPassword(CallContext &c)
{
    // The current password must be given correctly before a new one in 0..kMaxSCPassword is
    // accepted. A wrong current password returns WrongPassword whatever the new one is.
    ServiceState &s = c.device->service;
    if (c.getInt(Prop::SCPassword) != s.scPassword)
        return Code::WrongPassword;
    const int next = c.getInt(Prop::NewSCPassword);
    if (next < 0 || next > kMaxSCPassword)
        return Code::InvalidCommandParam;
    s.scPassword = next;
    return Code::Ok;
}

int resetSettings(CallContext &c)
{
    // Every table the model defines goes back to its defaults and the point position to true. The
    // counter lets the bench see how many resets happened. Only an open session blocks the reset.
    SimDevice &d = *c.device;
    if (d.sessionOpen)
        return Code::WrongMode;
    for (const TableDef &t : d.model.tables)
        d.resetTable(t.number);
    d.pointPosition = true;
    ++d.service.resetSettingsCount;
    return Code::Ok;
}

int resetSummary(CallContext &c)
{
    SimDevice &d = *c.device;
    if (d.sessionOpen || d.receipt.open)
        return Code::WrongMode;
    // Sets the cash held in the drawer to a default-constructed Currency.
    d.cashInDrawer = Currency();
    return Code::Ok;
}

int openDrawer(CallContext &c)
{
    // Drawers are numbered from 0 to drawerCount-1, so with the default count of 2 only 0 and 1
    // pass.
    const int n = c.getInt(Prop::DrawerNumber);
    if (n < 0 || n >= c.device->service.drawerCount)
        return Code::InvalidCommandParam;
    c.device->drawerOpen = true;
    return Code::Ok;
}

// The register starts again: an open receipt is lost and the link has to be made anew.
int rebootKKT(CallContext &c)
{
    // The counter is raised and the receipt and drawer are reset before disconnect. Session state
    // and the fiscal storage are left as they are.
    SimDevice &d = *c.device;
    ++d.service.rebootCount;
    d.receipt = ReceiptState();
    d.drawerOpen = false;
    c.disconnect();
    return Code::Ok;
}

// The eight status properties are reached by adding i to IBMStatusByte1, so they must follow one
// another in Prop's order.
void putIBMCommon(CallContext &c)
{
    const SimDevice &d = *c.device;
    const ServiceState &s = d.service;
    for (int i = 0; i < 8; ++i)
        c.set(Prop(int(Prop::IBMStatusByte1) + i), s.ibmStatusBytes[i]);
    c.set(Prop::IBMFlags, s.ibmFlags);
}

// Date gets today at midnight, while Time gets the full current date and time.
int getIBMStatus(CallContext &c)
{
    const SimDevice &d = *c.device;
    const ServiceState &s = d.service;
    const QDateTime now = d.now();
    c.set(Prop::Date, QDateTime(now.date(), QTime(0, 0)));
    c.set(Prop::Time, now);
    c.set(Prop::SessionNumber, d.sessionNumber);
    c.set(Prop::IBMDocumentNumber, s.ibmDocumentNumber);
    c.set(Prop::IBMLastSaleReceiptNumber, s.ibmSaleReceipts);
    c.set(Prop::IBMLastBuyReceiptNumber, s.ibmBuyReceipts);
    c.set(Prop::IBMLastReturnSaleReceiptNumber, s.ibmReturnSaleReceipts);
    c.set(Prop::IBMLastReturnBuyReceiptNumber, s.ibmReturnBuyReceipts);
    // When no session is open, the fields carry 2000-01-01 00:00:00. That reads as day 1, month 1,
    // year 0 and zero time.
    const QDateTime opened = d.sessionOpen ? d.sessionOpened : QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    c.set(Prop::IBMSessionDay, opened.date().day());
    c.set(Prop::IBMSessionMonth, opened.date().month());
    // Two-digit year: 2024 gives 24.
    c.set(Prop::IBMSessionYear, opened.date().year() % 100);
    c.set(Prop::IBMSessionHour, opened.time().hour());
    c.set(Prop::IBMSessionMin, opened.time().minute());
    c.set(Prop::IBMSessionSec, opened.time().second());
    c.set(Prop::Summ1, QVariant::fromValue(d.cashInDrawer));
    putIBMCommon(c);
    return Code::Ok;
}

int getShortIBMStatus(CallContext &c)
{
    putIBMCommon(c);
    return Code::Ok;
}

int outputReceipt(CallContext &c)
{
    ServiceState &s = c.device->service;
    const int type = c.getInt(Prop::ReceiptOutputType);
    // Only types 0, 1 and 2 are accepted; anything else leaves the presenter state unchanged.
    if (type < 0 || type > 2)
        return Code::InvalidCommandParam;
    s.lastReceiptOutputType = type;
    s.presenterIn = false;
    s.presenterOut = type != 0; // held at the exit unless handed out
    return Code::Ok;
}

// Firmware-board commands: FE, the sub-command, a four-byte field.
int boardCommand(const QByteArray &command, QByteArray &answer)
{
    // The answer starts with the command's first two bytes, FE and the sub-command, followed by
    // one error byte. Only the length is checked: the two-byte head plus the four-byte field makes
    // 6. For example, FE 04 plus four bytes gives FE 04 00, and a five-byte command gives FE 04
    // followed by the InvalidCommandParam code.
    answer = command.left(2);
    if (command.size() != 6) {
        answer.append(char(Code::InvalidCommandParam));
        return Code::InvalidCommandParam;
    }
    answer.append(char(0));
    return Code::Ok;
}

} // namespace

DriverStore &DriverStore::instance()
{
    // A function-local static, built once on first use; the language makes that first construction
    // thread-safe. Its list stays empty until reset() fills it.
    static DriverStore store;
    return store;
}

void DriverStore::reset()
{
    std::lock_guard lock(g_storeMutex);
    // One device, number 1, on COM 1 at rate index 6 with a timeout of 100 and no computer name.
    // activeLD 1 names it.
    logicalDevices = {LogicalDevice{1, QStringLiteral("ККТ 1"), 1, 6, 100, QString()}};
    activeLD = 1;
}

void registerService(HandlerTable &t)
{
    t.add(Method::AddLD, 0, withStore(&addLD), Needs::Nothing);
    t.add(Method::DeleteLD, 0, withStore(&deleteLD), Needs::Nothing);
    // Does nothing; LDCount comes from withStore.
    t.add(Method::GetCountLD, 0, withStore([](CallContext &, DriverStore &) { return int(Code::Ok); }), Needs::Nothing);
    t.add(Method::EnumLD, 0, withStore(&enumLD), Needs::Nothing);
    t.add(Method::SetParamLD, 0, withStore(&setParamLD), Needs::Nothing);
    t.add(Method::GetParamLD, 0, withStore(&getParamLD), Needs::Nothing);
    t.add(Method::SetActiveLD, 0, withStore(&setActiveLD), Needs::Nothing);
    t.add(Method::GetActiveLD, 0, withStore(&getActiveLD), Needs::Nothing);

    t.add(Method::FindDevice, 0, &findDevice, Needs::Nothing);
    t.add(Method::ServerConnect, 0, &serverConnect, Needs::Nothing);
    // Registered with an empty handler.
    t.add(Method::ServerDisconnect, 0, {}, Needs::Nothing);
    t.add(Method::AdminUnlockPort, 0, [](CallContext &c) {
        // Here 0 is not a valid port, so this method cannot fall through to unlocking every port;
        // only AdminUnlockPorts passes 0.
        const int port = c.getInt(Prop::ComNumber);
        if (!validComNumber(port))
            return Code::InvalidParameter;
        adminUnlockPorts(port);
        return Code::Ok;
    }, Needs::Nothing);
    t.add(Method::AdminUnlockPorts, 0, [](CallContext &) {
        adminUnlockPorts(0);
        return Code::Ok;
    }, Needs::Nothing);

    t.add(Method::SetPointPosition, 0x2B, &setPointPosition);
    t.add(Method::SetSCPassword, 0x2D, &setSCPassword);
    t.add(Method::ResetSettings, 0x16, &resetSettings);
    t.add(Method::ResetSummary, 0x27, &resetSummary);
    // Registered, but every call returns NotSupported.
    t.add(Method::InitEEPROM, 0x2F, [](CallContext &) { return Code::NotSupported; });
    t.add(Method::OpenDrawer, 0x28, &openDrawer);
    t.add(Method::RebootKKT, 0xFEF3, &rebootKKT);

    t.add(Method::GetIBMStatus, 0x1A0, &getIBMStatus);
    t.add(Method::GetShortIBMStatus, 0x1A1, &getShortIBMStatus);
    t.add(Method::OutputReceipt, 0x4F0, &outputReceipt);
    t.add(Method::OpenScreen, 0x4F1, [](CallContext &c) {
        c.device->service.screenOpen = true;
        return Code::Ok;
    });
    t.add(Method::CloseScreen, 0x4F2, [](CallContext &c) {
        c.device->service.screenOpen = false;
        return Code::Ok;
    });

    // Raw handlers are keyed by the command's first two bytes. Each one sets its service flag only
    // when boardCommand accepted the command's length.
    t.addRaw(QByteArray::fromHex("FEED"), [](CallContext &c, const QByteArray &cmd, QByteArray &answer) {
        const int code = boardCommand(cmd, answer);
        if (code == Code::Ok)
            c.device->service.dfuMode = true;
        return code;
    });
    t.addRaw(QByteArray::fromHex("FE04"), [](CallContext &c, const QByteArray &cmd, QByteArray &answer) {
        const int code = boardCommand(cmd, answer);
        if (code == Code::Ok)
            c.device->service.sdFormatted = true;
        return code;
    });
    t.addRaw(QByteArray::fromHex("FEE2"), [](CallContext &c, const QByteArray &cmd, QByteArray &answer) {
        const int code = boardCommand(cmd, answer);
        if (code == Code::Ok)
            c.device->service.lastFDDateSet = true;
        return code;
    });
    t.addRaw(QByteArray::fromHex("FE0E"), [](CallContext &c, const QByteArray &cmd, QByteArray &answer) {
        int code = boardCommand(cmd, answer);
        // The third byte, the first byte of the four-byte field, may be only 0 or 1. For a larger
        // value, the 0 that boardCommand put in the error byte is overwritten, so FE 0E 02 …
        // answers FE 0E followed by the InvalidCommandParam code and the flag stays unchanged.
        if (code == Code::Ok && quint8(cmd[2]) > 1) {
            answer[2] = char(Code::InvalidCommandParam);
            code = Code::InvalidCommandParam;
        }
        if (code == Code::Ok)
            c.device->service.ethernet100Mbit = cmd[2] == 1;
        return code;
    });
    // The board's firmware version: the sub-command, the error byte, then the version text.
    t.addRaw(QByteArray::fromHex("FEEB"), [](CallContext &c, const QByteArray &cmd, QByteArray &answer) {
        const int code = boardCommand(cmd, answer);
        // mid(1) drops the leading FE, so FE EB 00 becomes EB 00 followed by the version text as
        // converted by textToAnsi.
        if (code == Code::Ok)
            answer = answer.mid(1) + textToAnsi(c.device->service.boardFirmware);
        return code;
    });
}

} // namespace Tambrel::Sim
