// The simulated register's passwords between runs: in the program's secret store, never in its state file;
// back at the next start where the store keeps them, and simply not kept where there is none.
#include "SecretStore.h"
#include "Tambrel_TLB.h"
#include "TestEnvironment.h"
#include "sim/SimDevice.h"
#include "sim/SimProfiles.h"
#include "sim/SimSecrets.h"
#include "sim/SimStateFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Tambrel;
using namespace Tambrel::Sim;
using tessarin::TSecretBackend;
namespace SecretStore = tessarin::SecretStore;

namespace {

struct Cell
{
    int table, row, field;
    QVariant value;
    bool isString;
};

// Every secret field of the model, in its first and its last row, each cell with a value of its own.
QList<Cell> everySecretCell()
{
    QList<Cell> cells;
    for (const TableDef &table : defaultModel().tables)
        for (const FieldDef &field : table.fields) {
            if (!field.secret)
                continue;
            for (const int row : {1, table.rowCount}) {
                if (!cells.isEmpty() && cells.constLast().table == table.number && cells.constLast().row == row
                    && cells.constLast().field == field.number)
                    continue; // a table of one row
                const int tag = table.number * 1000 + row * 10 + field.number;
                if (field.isString)
                    cells.append({table.number, row, field.number, QStringLiteral("pw-%1-Zq").arg(tag), true});
                else
                    cells.append({table.number, row, field.number, QVariant(qlonglong(97000000 + tag)), false});
            }
        }
    return cells;
}

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariant defaultOf(const Cell &c)
{
    const TableDef *table = defaultModel().table(c.table);
    return table->defaultValue(c.row, *table->field(c.field));
}

} // namespace

class TestSimRegisterSecrets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString stateFile() const { return m_dir.filePath(QStringLiteral("register.json")); }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        QFile::remove(stateFile());
        SecretStore::KeepSimulatedRegisterSecrets();
    }
    void cleanup()
    {
        TestEnvironment::init(); // the register kept nowhere before the store goes
        SecretStore::SetBackend(nullptr);
    }

    void passwordsGoToTheStoreAndComeBack_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a store") << "memory" << true;
        QTest::newRow("no keyring") << "none" << false;
        QTest::newRow("no store given") << "unset" << false;
    }
    void passwordsGoToTheStoreAndComeBack()
    {
        QFETCH(QString, store);
        QFETCH(bool, kept);
        SecretStore::SetBackend(store == QLatin1String("memory") ? SecretStore::MemoryBackend() : SecretStore::NoBackend());
        if (store == QLatin1String("unset"))
            setSecretStore({});
        const QList<Cell> cells = everySecretCell();
        QVERIFY(cells.size() >= 3); // the operators' passwords and the Wi-Fi network's

        SimWorld &world = SimWorld::instance();
        world.start({{}, {}, stateFile()});
        const quint64 writes = world.stateWrites();
        {
            TQuorin drv(TQuorin::simulatorClassId());
            drv.setPassword(30);
            // Through the driver, as a program writes them; the system administrator's own password last.
            // The name beside a password is no secret: the file keeps it, the store does not.
            drv.setTableNumber(2);
            drv.setRowNumber(1);
            drv.setFieldNumber(2);
            drv.setValueOfFieldString(QStringLiteral("Иванова-7Q"));
            QCOMPARE(drv.WriteTable(), 0);
            QList<Cell> order = cells;
            std::stable_partition(order.begin(), order.end(), [](const Cell &c) { return c.table != 2 || c.row != 30; });
            for (const Cell &c : order) {
                drv.setTableNumber(c.table);
                drv.setRowNumber(c.row);
                drv.setFieldNumber(c.field);
                if (c.isString)
                    drv.setValueOfFieldString(c.value.toString());
                else
                    drv.setValueOfFieldInteger(c.value.toInt());
                QCOMPARE(drv.WriteTable(), 0);
            }
            // The state's writer keeps them, on a thread of its own, while the driver is still in use.
            QTRY_VERIFY(world.stateWrites() > writes);
            if (kept)
                for (const Cell &c : cells)
                    QTRY_COMPARE(SecretStore::Read(secretKey(c.table, c.row, c.field)), c.value.toString());
        }
        QVERIFY(world.saveState());
        const QByteArray text = fileText(stateFile());
        QVERIFY(text.contains("tambrel-simulated-register"));
        for (const Cell &c : cells)
            QVERIFY2(!text.contains(c.value.toString().toUtf8()), qPrintable(c.value.toString()));
        QVERIFY(text.contains(QStringLiteral("Иванова-7Q").toUtf8()));
        QCOMPARE(SecretStore::Read(secretKey(2, 1, 2)), std::nullopt);

        // The next start: each cell its own value back from the store, or its default.
        QCOMPARE(world.start({{}, {}, stateFile()}).profile, QString());
        const auto device = world.defaultDevice();
        for (const Cell &c : cells)
            QCOMPARE(device->tableValue(c.table, c.row, c.field), kept ? c.value : defaultOf(c));
        if (!kept)
            return;

        // A cell set back to its default, and a whole table reset: their keys go from the store.
        const Cell &back = cells.constFirst();
        const Cell &reset = cells.constLast();
        QVERIFY(back.table != reset.table);
        {
            std::lock_guard lock(device->mutex);
            device->setTableValue(back.table, back.row, back.field, defaultOf(back));
            device->resetTable(reset.table);
        }
        QVERIFY(world.saveState());
        QCOMPARE(SecretStore::Read(secretKey(back.table, back.row, back.field)), std::nullopt);
        QCOMPARE(SecretStore::Read(secretKey(reset.table, reset.row, reset.field)), std::nullopt);
        QCOMPARE(SecretStore::Read(secretKey(cells.at(1).table, cells.at(1).row, cells.at(1).field)),
                 cells.at(1).value.toString());
        // A register started again from a profile has none of them: the store holds none after its save.
        world.restart(QString::fromLatin1(kRegistered));
        for (const Cell &c : cells)
            QCOMPARE(SecretStore::Read(secretKey(c.table, c.row, c.field)), std::nullopt);
    }

    // A file an earlier version wrote with passwords in clear: they are taken (over what the store held of the
    // same cell), go to the store, and the next save writes the file without them.
    void passwordsInAnOldFileMoveToTheStore()
    {
        SecretStore::SetBackend(SecretStore::MemoryBackend());
        SecretStore::Write(secretKey(2, 5, 1), QStringLiteral("11111111"));
        SecretStore::Write(secretKey(2, 6, 1), QStringLiteral("97002061"));
        QJsonObject old = QJsonDocument::fromJson(stateToJson(*makeProfileDevice(QString::fromLatin1(kRegistered)))).object();
        QJsonArray tables = old.value(QLatin1String("tables")).toArray();
        tables.append(QJsonArray{2, 5, 1, 97002051});
        tables.append(QJsonArray{21, 1, 8, QLatin1String("old-wifi-Tx3")});
        old.insert(QLatin1String("tables"), tables);
        {
            QFile f(stateFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QJsonDocument(old).toJson());
        }
        SimWorld &world = SimWorld::instance();
        QCOMPARE(world.start({{}, {}, stateFile()}).profile, QString());
        QCOMPARE(world.defaultDevice()->tableValue(2, 5, 1), QVariant(qlonglong(97002051)));
        QCOMPARE(world.defaultDevice()->tableValue(2, 6, 1), QVariant(qlonglong(97002061)));
        QCOMPARE(world.defaultDevice()->tableValue(21, 1, 8), QVariant(QStringLiteral("old-wifi-Tx3")));
        QVERIFY(world.saveState());
        const QByteArray text = fileText(stateFile());
        QVERIFY(!text.contains("97002051"));
        QVERIFY(!text.contains("old-wifi-Tx3"));
        QCOMPARE(SecretStore::Read(secretKey(2, 5, 1)), QStringLiteral("97002051"));
        QCOMPARE(SecretStore::Read(secretKey(21, 1, 8)), QStringLiteral("old-wifi-Tx3"));

        world.start({{}, {}, stateFile()});
        QCOMPARE(world.defaultDevice()->tableValue(2, 5, 1), QVariant(qlonglong(97002051)));
        QCOMPARE(world.defaultDevice()->tableValue(2, 6, 1), QVariant(qlonglong(97002061)));
        QCOMPARE(world.defaultDevice()->tableValue(21, 1, 8), QVariant(QStringLiteral("old-wifi-Tx3")));
    }

    // A register started from a profile has none of an earlier register's passwords: the keys an earlier run
    // left in the store go at its first save, and the next start from its file gets none of them back.
    void aProfileStartDropsTheEarlierPasswords()
    {
        SecretStore::SetBackend(SecretStore::MemoryBackend());
        SecretStore::Write(secretKey(2, 9, 1), QStringLiteral("97002091"));
        SecretStore::Write(secretKey(21, 1, 8), QStringLiteral("earlier-wifi-Pm4"));
        SimWorld &world = SimWorld::instance();
        world.start({QString::fromLatin1(kRegistered), {}, stateFile()});
        QVERIFY(world.saveState());
        QCOMPARE(SecretStore::Read(secretKey(2, 9, 1)), std::nullopt);
        QCOMPARE(SecretStore::Read(secretKey(21, 1, 8)), std::nullopt);
        world.start({{}, {}, stateFile()});
        QCOMPARE(world.defaultDevice()->tableValue(2, 9, 1), QVariant(qlonglong(9)));
        QCOMPARE(world.defaultDevice()->tableValue(21, 1, 8), QVariant(QString()));
    }

    // What the store holds is taken on no more trust than a file: a value the field cannot hold is not set,
    // one at the field's bounds is.
    void storeValuesAreTakenWithinTheFieldsBounds_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("password at its top") << 2 << 7 << 1 << "99999999" << QVariant(qlonglong(99999999));
        QTest::newRow("password 0") << 2 << 8 << 1 << "0" << QVariant(qlonglong(0));
        QTest::newRow("one digit too many") << 2 << 3 << 1 << "100000000" << QVariant(qlonglong(3));
        QTest::newRow("below 0") << 2 << 4 << 1 << "-1" << QVariant(qlonglong(4));
        QTest::newRow("not a number") << 2 << 5 << 1 << "12ab" << QVariant(qlonglong(5));
        const QString wifi64 = QString(63, QLatin1Char('w')) + QLatin1Char('Z');
        QTest::newRow("Wi-Fi password of 64") << 21 << 1 << 8 << wifi64 << QVariant(wifi64);
        QTest::newRow("Wi-Fi password of 65") << 21 << 1 << 8 << wifi64 + QLatin1Char('x') << QVariant(QString());
    }
    void storeValuesAreTakenWithinTheFieldsBounds()
    {
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, field);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        SecretStore::SetBackend(SecretStore::MemoryBackend());
        SimWorld &world = SimWorld::instance();
        world.start({QString::fromLatin1(kRegistered), {}, stateFile()});
        QVERIFY(world.saveState());
        SecretStore::Write(secretKey(table, row, field), stored);
        world.start({{}, {}, stateFile()});
        QCOMPARE(world.defaultDevice()->tableValue(table, row, field), expected);
        // What was taken is kept as it is; what was not goes from the store at the next save.
        QVERIFY(world.saveState());
        QCOMPARE(SecretStore::Read(secretKey(table, row, field)),
                 expected == defaultOf({table, row, field, {}, false}) ? std::nullopt : std::optional<QString>(stored));
    }
};

QTEST_MAIN(TestSimRegisterSecrets)
#include "tst_SimRegisterSecrets.moc"
