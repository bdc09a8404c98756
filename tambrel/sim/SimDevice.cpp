#include "SimDevice.h"

#include "SimHandlers.h"

#include <algorithm>

namespace Tambrel::Sim {

namespace {
quint64 cellKey(int table, int row, int field)
{
    return (quint64(quint16(table)) << 32) | (quint64(quint16(row)) << 16) | quint64(quint16(field));
}
} // namespace

int FNState::unsentCount() const
{
    int n = 0;
    for (const FNDocument &d : documents)
        if (!d.sentToOFD)
            ++n;
    return n;
}

const FNDocument *FNState::find(quint32 number) const
{
    for (const FNDocument &d : documents)
        if (d.number == number)
            return &d;
    return nullptr;
}

SimDevice::SimDevice(const ModelDef &m) : model(m)
{
    fn.expiration = QDateTime(QDate::currentDate().addYears(1), QTime(0, 0));
    // The register was registered when it left the workshop: document 1 is the registration report.
    FNDocument reg;
    reg.number = 1;
    reg.type = 1;
    reg.dateTime = QDateTime(QDate::currentDate().addDays(-30), QTime(10, 0));
    reg.fiscalSign = 2345678901u;
    reg.sentToOFD = true;
    reg.inn = inn;
    reg.innOFD = QStringLiteral("7700000001");
    reg.rnm = registrationNumber;
    reg.taxType = 0x01;
    reg.workMode = 0x01;
    fn.documents.append(reg);
    // Interfaces: 0 RS-232, 1 Bluetooth, 2 USB, 3 WiFi, 128 TCP socket.
    for (int port : {0, 1, 2, 3, 128})
        exchangeParams.insert(port, {6, 100});
}

const FieldDef *SimDevice::fieldDef(int table, int field) const
{
    const TableDef *t = model.table(table);
    return t ? t->field(field) : nullptr;
}

QVariant SimDevice::heldValue(Holds what) const
{
    switch (what) {
    case Holds::Nothing: break;
    case Holds::SerialNumber: return serialNumber;
    case Holds::INN: return inn;
    case Holds::RegistrationNumber: return registrationNumber;
    case Holds::FNSerial: return fn.serial;
    }
    return {};
}

QVariant SimDevice::tableValue(int table, int row, int field) const
{
    const FieldDef *f = fieldDef(table, field);
    if (f && f->holds != Holds::Nothing)
        return heldValue(f->holds);
    auto it = m_tableValues.find(cellKey(table, row, field));
    if (it != m_tableValues.end())
        return *it;
    if (!f)
        return {};
    return model.table(table)->defaultValue(row, *f);
}

void SimDevice::setTableValue(int table, int row, int field, const QVariant &value)
{
    // Nothing is kept over the identity: those fields show what the register holds (a cell of an earlier
    // state file that says otherwise is passed over).
    if (const FieldDef *f = fieldDef(table, field); f && f->holds != Holds::Nothing)
        return;
    m_tableValues.insert(cellKey(table, row, field), value);
}

int SimDevice::tableWriteCode(int table, int field, const QVariant &value) const
{
    const FieldDef *f = fieldDef(table, field);
    if (!f || f->holds == Holds::Nothing)
        return Code::Ok;
    // The identity changes with the commands that make it (the serial number's, a registration), which
    // check it and put it in the storage's documents; a table write that would change it is refused, one of
    // the value it holds (a round trip through a file of all tables) changes nothing.
    return value.toString() == heldValue(f->holds).toString() ? Code::Ok : Code::FieldNotWritable;
}

QList<SimDevice::TableCell> SimDevice::writtenTableValues() const
{
    QList<quint64> keys = m_tableValues.keys();
    std::sort(keys.begin(), keys.end());
    QList<TableCell> cells;
    cells.reserve(keys.size());
    for (const quint64 key : keys)
        cells.append(TableCell{int(quint16(key >> 32)), int(quint16(key >> 16)), int(quint16(key)), m_tableValues.value(key)});
    return cells;
}

void SimDevice::resetTable(int table)
{
    for (auto it = m_tableValues.begin(); it != m_tableValues.end();) {
        if (int(it.key() >> 32) == table)
            it = m_tableValues.erase(it);
        else
            ++it;
    }
}

int SimDevice::operatorForPassword(int password) const
{
    if (password == service.servicePassword)
        return 30; // the service engineer acts as the system administrator

    const TableDef *t = model.table(2);
    if (!t)
        return password == 30 ? 30 : 0;
    for (int row = t->rowCount; row >= 1; --row)
        if (tableValue(2, row, 1).toLongLong() == password)
            return row;
    return 0;
}

// ---------------------------------------------------------------------------------------------------------

SimWorld &SimWorld::instance()
{
    static SimWorld world;
    return world;
}

SimWorld::SimWorld()
    : m_keeper(std::make_unique<StateKeeper>([this] { writeState(true, nullptr); }, [this] { prepareState(); }))
{
    placeDefault();
    DriverStore::instance().reset();
}

SimWorld::~SimWorld()
{
    m_keeper->stop();
}

void SimWorld::placeDefault()
{
    std::lock_guard lock(m_mutex);
    m_serial.clear();
    m_tcp.clear();
    m_default = std::make_shared<SimDevice>();
    m_serial.insert({1, 6}, m_default);
    m_tcp.insert({QStringLiteral("127.0.0.1"), 7778}, m_default);
    m_tcp.insert({QStringLiteral("localhost"), 7778}, m_default);
    // Also where its own network table says it stands (address 192.168.137.111, TCP port 7778).
    m_tcp.insert({QStringLiteral("192.168.137.111"), 7778}, m_default);
    m_noAnswerDelay = 0;
}

void SimWorld::reset()
{
    {
        // A world set back (by a test) is no program's register: it starts from no profile, is kept nowhere
        // (a write under way ends first; one waiting is not made).
        std::lock_guard saveLock(m_saveMutex);
        m_keeping = false;
        m_keeper->cancel();
        m_secrets.detach();
        placeDefault();
        std::lock_guard lock(m_mutex);
        m_started = true;
        m_stateFile.clear();
        m_lastStart = {};
    }
    DriverStore::instance().reset();
}

void SimWorld::clear()
{
    std::lock_guard lock(m_mutex);
    m_serial.clear();
    m_tcp.clear();
    m_default.reset();
}

std::shared_ptr<SimDevice> SimWorld::placeSerial(int comNumber, int baudCode, std::shared_ptr<SimDevice> device)
{
    if (!device)
        device = std::make_shared<SimDevice>();
    std::lock_guard lock(m_mutex);
    for (auto it = m_serial.begin(); it != m_serial.end();) {
        if (it.key().first == comNumber)
            it = m_serial.erase(it);
        else
            ++it;
    }
    m_serial.insert({comNumber, baudCode}, device);
    if (!m_default)
        m_default = device;
    return device;
}

std::shared_ptr<SimDevice> SimWorld::placeTcp(const QString &host, int port, std::shared_ptr<SimDevice> device)
{
    if (!device)
        device = std::make_shared<SimDevice>();
    std::lock_guard lock(m_mutex);
    m_tcp.insert({host, port}, device);
    if (!m_default)
        m_default = device;
    return device;
}

std::shared_ptr<SimDevice> SimWorld::serial(int comNumber, int baudCode) const
{
    std::lock_guard lock(m_mutex);
    return m_serial.value({comNumber, baudCode});
}

std::shared_ptr<SimDevice> SimWorld::serialAnyBaud(int comNumber) const
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_serial.cbegin(); it != m_serial.cend(); ++it)
        if (it.key().first == comNumber)
            return it.value();
    return nullptr;
}

std::shared_ptr<SimDevice> SimWorld::tcp(const QString &host, int port) const
{
    std::lock_guard lock(m_mutex);
    return m_tcp.value({host.trimmed(), port});
}

QList<SimWorld::TcpPlace> SimWorld::tcpPlaces() const
{
    std::lock_guard lock(m_mutex);
    QList<TcpPlace> places;
    for (auto it = m_tcp.cbegin(); it != m_tcp.cend(); ++it)
        places.append(TcpPlace{it.key().first, it.key().second, it.value()});
    return places;
}

std::shared_ptr<SimDevice> SimWorld::defaultDevice() const
{
    std::lock_guard lock(m_mutex);
    return m_default;
}

void SimWorld::setNoAnswerDelay(int ms)
{
    std::lock_guard lock(m_mutex);
    m_noAnswerDelay = ms;
}

int SimWorld::noAnswerDelay() const
{
    std::lock_guard lock(m_mutex);
    return m_noAnswerDelay;
}

} // namespace Tambrel::Sim
