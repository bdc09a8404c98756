#include "SimSecrets.h"

#include "SimDevice.h"

#include <QCoreApplication>
#include <QThread>

namespace Tambrel::Sim {

namespace {

std::mutex g_storeMutex;
SecretStoreAccess g_store;

SecretStoreAccess store()
{
    std::lock_guard lock(g_storeMutex);
    return g_store;
}

// A cell's value as the store keeps it (the text, or the number in decimal); none for a value the field
// could not hold.
std::optional<QString> cellText(const FieldDef &field, const QVariant &value)
{
    if (!field.fits(value))
        return std::nullopt;
    return field.isString ? value.toString() : QString::number(value.toLongLong());
}

// The cell's value from the store's text, on no more trust than a file's.
std::optional<QVariant> cellValue(const FieldDef &field, const QString &text)
{
    if (!cellText(field, text))
        return std::nullopt;
    return field.isString ? QVariant(text) : QVariant(qlonglong(text.toLongLong()));
}

template<typename Visit>
void forEachSecretCell(const ModelDef &model, Visit visit)
{
    for (const TableDef &table : model.tables)
        for (const FieldDef &field : table.fields)
            if (field.secret)
                for (int row = 1; row <= table.rowCount; ++row)
                    visit(table, row, field);
}

// What the store holds of the register's cells.
SecretCells readCells(const SecretStoreAccess &access, const ModelDef &model)
{
    SecretCells found;
    forEachSecretCell(model, [&](const TableDef &table, int row, const FieldDef &field) {
        const QString key = secretKey(table.number, row, field.number);
        if (const std::optional<QString> text = access.read(key))
            found.emplace(key, *text);
    });
    return found;
}

// Sets what the store held on the register, but over the cells its state file held.
void takeCells(SimDevice &device, const SecretCells &found)
{
    std::lock_guard lock(device.mutex);
    const SecretCells fromFile = secretCells(device);
    forEachSecretCell(device.model, [&](const TableDef &table, int row, const FieldDef &field) {
        const QString key = secretKey(table.number, row, field.number);
        const auto it = found.find(key);
        if (it == found.end() || fromFile.count(key))
            return;
        if (const std::optional<QVariant> value = cellValue(field, it->second))
            device.setTableValue(table.number, row, field.number, *value);
    });
}

} // namespace

void setSecretStore(SecretStoreAccess access)
{
    std::lock_guard lock(g_storeMutex);
    g_store = std::move(access);
}

QString secretKey(int table, int row, int field)
{
    return QStringLiteral("simulated-register/table/%1/%2/%3").arg(table).arg(row).arg(field);
}

SecretCells secretCells(const SimDevice &device)
{
    SecretCells cells;
    for (const SimDevice::TableCell &cell : device.writtenTableValues()) {
        const FieldDef *field = device.model.cellField(cell.table, cell.row, cell.field);
        if (!field || !field->secret)
            continue;
        const TableDef *table = device.model.table(cell.table);
        // Only what the register could hold: a value out of the field's bounds is never read back.
        const std::optional<QString> text = cellText(*field, cell.value);
        if (text && *text != cellText(*field, table->defaultValue(cell.row, *field)))
            cells.emplace(secretKey(cell.table, cell.row, cell.field), *text);
    }
    return cells;
}

void SecretKeeping::attach(const std::shared_ptr<SimDevice> &device, bool take)
{
    {
        std::lock_guard lock(m_mutex);
        m_device = device;
        ++m_generation;
        m_read = true;
        m_take = take;
        m_wanted.reset();
    }
    follow();
}

void SecretKeeping::detach()
{
    std::lock_guard lock(m_mutex);
    m_device.reset();
    ++m_generation;
    m_read = false;
    m_wanted.reset();
}

void SecretKeeping::want(const SimDevice &device, SecretCells cells)
{
    std::lock_guard lock(m_mutex);
    if (m_device.lock().get() == &device)
        m_wanted = std::move(cells);
}

void SecretKeeping::follow()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        run();
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_posted)
            return;
        m_posted = true;
    }
    QMetaObject::invokeMethod(
        app,
        [this] {
            {
                std::lock_guard lock(m_mutex);
                m_posted = false;
            }
            run();
        },
        Qt::QueuedConnection);
}

void SecretKeeping::run()
{
    std::unique_lock lock(m_mutex);
    // One run at a time; one under way (a keyring's job waits in a local event loop, where a call posted
    // from the writer may come in) takes up what is left to it before it ends.
    if (m_running)
        return;
    m_running = true;
    const SecretStoreAccess access = store();
    const bool reachable = access.read && access.write && access.remove;
    for (;;) {
        const quint64 generation = m_generation;
        if (m_read) {
            m_read = false;
            const std::shared_ptr<SimDevice> device = m_device.lock();
            const bool take = m_take;
            lock.unlock();
            SecretCells found;
            if (device && reachable)
                found = readCells(access, device->model);
            lock.lock();
            if (generation != m_generation)
                continue; // another register came meanwhile: its own read follows
            m_held = found;
            m_lastWanted.reset();
            if (take && device && !found.empty()) {
                lock.unlock();
                takeCells(*device, found);
                lock.lock();
            }
            continue;
        }
        if (m_wanted) {
            SecretCells wanted = std::move(*m_wanted);
            m_wanted.reset();
            // The same cells as the last time: a store that did not keep them then is not asked again.
            if (!reachable || wanted == m_lastWanted)
                continue;
            m_lastWanted = wanted;
            lock.unlock();
            for (auto it = m_held.begin(); it != m_held.end();) {
                if (!wanted.count(it->first) && access.remove(it->first))
                    it = m_held.erase(it);
                else
                    ++it;
            }
            for (const auto &[key, text] : wanted) {
                const auto held = m_held.find(key);
                if (held != m_held.end() && held->second == text)
                    continue;
                if (access.write(key, text))
                    m_held[key] = text;
                else
                    m_held.erase(key);
            }
            lock.lock();
            continue;
        }
        break;
    }
    m_running = false;
}

} // namespace Tambrel::Sim
