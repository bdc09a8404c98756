/*
 * A single table maps each driver method to its command code, needs and handler. It is built once
 * by running every registration function, and raw byte commands are matched to handlers by longest
 * prefix. Result codes also get their message texts here. A CallContext gives handlers property
 * reads and writes through the driver state. It attaches a simulated device found by the
 * connection properties, so connect has to succeed before a handler can use the device.
 */
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

#include <QHash>
#include <QThread>

namespace Tambrel::Sim {

// A second registration of the same method replaces its spec and is noted in m_twice. Equal
// command codes across different methods are not checked.
void HandlerTable::add(Method m, quint16 command, Handler handler, Needs needs)
{
    if (m_registered[int(m)])
        m_twice.append(m);
    m_registered[int(m)] = true;
    m_specs[int(m)] = MethodSpec{command, needs, std::move(handler)};
}

void HandlerTable::addDialog(Method m, Handler handler, Needs needs)
{
    add(m, 0, std::move(handler), needs);
    // The dialog flag is set after add, because add replaces the whole spec.
    m_specs[int(m)].dialog = true;
}

void HandlerTable::addRaw(const QByteArray &prefix, RawHandler handler)
{
    m_raw.append({prefix, std::move(handler)});
}

const RawHandler *HandlerTable::raw(const QByteArray &command) const
{
    // The longest matching prefix wins, and among equal lengths the first added is kept. Because
    // the comparison is strict and starts at 0, an empty prefix is never chosen.
    const RawHandler *best = nullptr;
    qsizetype bestSize = 0;
    for (const auto &[prefix, handler] : m_raw)
        if (command.startsWith(prefix) && prefix.size() > bestSize) {
            best = &handler;
            bestSize = prefix.size();
        }
    return best;
}

const HandlerTable &handlers()
{
    // Built on first use and shared afterwards; the static local's initialization runs once even
    // with several threads. Since a later add for a method replaces an earlier one, the order of
    // these calls decides which handler wins.
    static const HandlerTable table = [] {
        HandlerTable t;
        registerConnection(t);
        registerStatus(t);
        registerTables(t);
        registerPrinting(t);
        registerSession(t);
        registerFN(t);
        registerReceipts(t);
        registerFiscalization(t);
        registerSerialNumber(t);
        registerFNDocuments(t);
        registerOFD(t);
        registerDumps(t);
        registerRegisters(t);
        registerTableFiles(t);
        registerReports(t);
        registerMarking(t);
        registerService(t);
        registerGraphics(t);
        registerLusmar(t);
        registerTextPrinting(t);
        registerLegacyReceipts(t);
        registerCorrections(t);
        registerTagData(t);
        registerTaxOfficer(t);
        registerReceiptDB(t);
        registerFirmware(t);
        registerWares(t);
        registerTablesDialog(t);
        return t;
    }();
    return table;
}

QString resultCodeDescription(int code)
{
    // Negative codes are the driver's own connection and parameter errors; the others are the
    // register's. Codes not listed get the generic text.
    static const QHash<int, QString> texts = {
        {0, QStringLiteral("Ошибок нет")},
        {-1, QStringLiteral("Нет связи")},
        {-2, QStringLiteral("Порт недоступен")},
        {-3, QStringLiteral("Некорректное значение параметра")},
        {-13, QStringLiteral("Ошибка открытия файла")},
        {-14, QStringLiteral("Неверный формат файла")},
        {0x01, QStringLiteral("Неизвестная команда, неверный формат посылки или неизвестные параметры")},
        {0x02, QStringLiteral("Неверное состояние ФН")},
        {0x03, QStringLiteral("Ошибка ФН")},
        {0x04, QStringLiteral("Ошибка КС")},
        {0x05, QStringLiteral("Закончен срок эксплуатации ФН")},
        {0x06, QStringLiteral("Архив ФН переполнен")},
        {0x07, QStringLiteral("Неверные дата и/или время")},
        {0x08, QStringLiteral("Нет запрошенных данных")},
        {0x09, QStringLiteral("Некорректное значение параметров команды")},
        {0x10, QStringLiteral("Превышение размеров TLV данных")},
        {0x11, QStringLiteral("Нет транспортного соединения")},
        {0x12, QStringLiteral("Исчерпан ресурс КС")},
        {0x14, QStringLiteral("Исчерпан ресурс хранения")},
        {0x16, QStringLiteral("Продолжительность смены более 24 часов")},
        {0x33, QStringLiteral("Некорректные параметры в команде")},
        {0x34, QStringLiteral("Нет данных")},
        {0x37, QStringLiteral("Команда не поддерживается в данной реализации ККТ")},
        {0x45, QStringLiteral("Cумма всех типов оплаты меньше итога чека")},
        {0x46, QStringLiteral("Не хватает наличности в кассе")},
        {0x4A, QStringLiteral("Открыт чек - операция невозможна")},
        {0x4B, QStringLiteral("Буфер чека переполнен")},
        {0x4D, QStringLiteral("Вносимая безналичной оплатой сумма больше суммы чека")},
        {0x4E, QStringLiteral("Смена превысила 24 часа")},
        {0x4F, QStringLiteral("Неверный пароль")},
        {0x50, QStringLiteral("Идет печать результатов выполнения предыдущей команды")},
        {0x5B, QStringLiteral("Переполнение диапазона")},
        {0x5D, QStringLiteral("Таблица не определена")},
        {0x5E, QStringLiteral("Некорректная операция")},
        {0x5F, QStringLiteral("Отрицательный итог чека")},
        {0x73, QStringLiteral("Команда не поддерживается в данном режиме")},
        {0x93, QStringLiteral("Таблица или поле не поддерживаются")},
    };
    auto it = texts.find(code);
    if (it != texts.end())
        return *it;
    return QStringLiteral("Неизвестная ошибка");
}

QVariant CallContext::get(Prop p) const { return q.value(p); }
void CallContext::set(Prop p, const QVariant &value) { q.store(p, value); }

int CallContext::lastWrite(Prop p) const
{
    // Returns the index of the newest pending write of p, matched by property name, or -1 when
    // none. Indices of two properties can be compared to tell which was written later.
    const QString name = QString::fromLatin1(propertyInfo(p).name);
    for (qsizetype i = q.pendingWrites.size() - 1; i >= 0; --i)
        if (q.pendingWrites.at(i).first == name)
            return int(i);
    return -1;
}

bool CallContext::connect()
{
    SimWorld &world = SimWorld::instance();
    std::shared_ptr<SimDevice> found;
    // Types 0..2 look the device up by COM port number and baud rate. Type 6 looks it up by IP
    // address or computer name plus TCP port, and any other type finds nothing.
    switch (getInt(Prop::ConnectionType)) {
    case 0: // local serial port
    case 1: // serial port of a server computer
    case 2:
        found = world.serial(getInt(Prop::ComNumber), getInt(Prop::BaudRate));
        break;
    case 6: { // TCP socket
        const QString host = getBool(Prop::UseIPAddress) ? getString(Prop::IPAddress) : getString(Prop::ComputerName);
        found = world.tcp(host, getInt(Prop::TCPPort));
        break;
    }
    default:
        break;
    }
    if (!found) {
        // Waits as a silent device would: the world's delay capped by the Timeout property, with a
        // negative timeout read as 0. For example, Timeout 5000 against a delay of 1000 waits 1000
        // ms.
        const int delay = qMin(world.noAnswerDelay(), qMax(0, getInt(Prop::Timeout)));
        if (delay > 0)
            QThread::msleep(delay);
        q.device.reset();
        return false;
    }
    // Both the driver state and this context hold the device, so later handlers in this call and
    // later calls see it.
    q.device = found;
    device = found;
    set(Prop::PointPosition, found->pointPosition);
    // The driver reads the device's metrics when it connects: the model is known after any device call.
    set(Prop::UModel, found->model.id);
    set(Prop::UDescription, found->model.name);
    set(Prop::ModelIndex, found->model.id); // the model the driver works with
    return true;
}

void CallContext::disconnect()
{
    // Drops both holders; the device itself remains with the world.
    q.device.reset();
    device.reset();
}

} // namespace Tambrel::Sim
