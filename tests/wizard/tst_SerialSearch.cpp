// Serial-port device search: the port list and its COM numbers, the baud-rate codes, and the search of
// simulated registers standing on chosen ports and rates among ports where nothing answers.
#include "ComportUtils.h"
#include "QuorinSearchDevice.h"
#include "Tambrel_TLB.h"
#include "untUtils2.h"

#include "TestEnvironment.h"

#include <QTest>

#include <memory>
#include <mutex>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

namespace {

// The BaudRate codes the search's own driver object was given before each GetDeviceMetrics, in order.
QList<int> triedCodes(TQuorinSearchDevice &s)
{
    QList<int> codes;
    int current = -1;
    for (const Tambrel::JournalEntry &e : s.Device().journal()) {
        const QVariant v = e.written(QStringLiteral("BaudRate"));
        if (v.isValid())
            current = v.toInt();
        if (e.method == QLatin1String("GetDeviceMetrics"))
            codes.append(current);
    }
    return codes;
}

// The value a property was first given on the search's driver object (invalid when never).
QVariant firstWrite(const QList<Tambrel::JournalEntry> &journal, const QString &property)
{
    for (const Tambrel::JournalEntry &e : journal) {
        const QVariant v = e.written(property);
        if (v.isValid())
            return v;
    }
    return QVariant();
}

// A search of one port, with the time-out the tests use.
TSearchParamsRec paramsFor(int port)
{
    TSearchParamsRec p;
    p.PortNumber = port;
    p.Timeout = 300;
    return p;
}

std::unique_ptr<TQuorinSearchDevice> startSearch(int port)
{
    auto s = std::make_unique<TQuorinSearchDevice>();
    s->SetParams(paramsFor(port));
    s->Search();
    return s;
}

// What a search publishes, collected from its worker; read under the lock.
struct TPublished
{
    std::mutex lock;
    QList<TSearchResult> results;
    void Follow(TQuorinSearchDevice &s)
    {
        s.SetOnPublish([this](const TSearchResult &r) {
            std::lock_guard guard(lock);
            results.append(r);
        });
    }
};

} // namespace

class tst_SerialSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void comNumberOfPortName_data();
    void comNumberOfPortName();
    void comNumberOfFriendlyName_data();
    void comNumberOfFriendlyName();
    void usbIdentifiers_data();
    void usbIdentifiers();
    void enumPortsFromSource();
    void baudrateCodes_data();
    void baudrateCodes();

    void findsRegistersAmongSilentPorts();
    void triesRatesInOrderUnderPortLock();
    void serialNumberFailureShowsDescription();
    void positiveMetricsCodeStillFound();
    void deviceTextsShownAsTheyAre();
    void foundDeviceIsPublishedWhole();
    void stopEndsSearchAsCancelled();
    void releasingSearchJoinsWorker();
    void driverObjectTakesTheParameters();
    void portLockHonouredAndReleased();
    void searchAgainStartsClean();
};

void tst_SerialSearch::init()
{
    TestEnvironment::init();
    SimWorld::instance().clear();
}

void tst_SerialSearch::cleanup()
{
    TSerialPorts::SetPortSource({});
    SimWorld::instance().reset();
}

void tst_SerialSearch::comNumberOfPortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("com");
    QTest::newRow("ttyS0") << "ttyS0" << 1;
    QTest::newRow("/dev/ttyS3") << "/dev/ttyS3" << 4;
    QTest::newRow("ttyS31") << "ttyS31" << 32;
    QTest::newRow("ttyS32 out of block") << "ttyS32" << -1;
    QTest::newRow("ttyUSB0") << "ttyUSB0" << 33;
    QTest::newRow("ttyUSB5") << "/dev/ttyUSB5" << 38;
    QTest::newRow("ttyACM0") << "ttyACM0" << 65;
    QTest::newRow("ttyAMA1") << "ttyAMA1" << 98;
    QTest::newRow("windows COM7") << "COM7" << 7;
    QTest::newRow("windows COM256") << "COM256" << 256;
    QTest::newRow("COM0") << "COM0" << -1;
    QTest::newRow("rfcomm") << "rfcomm0" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_SerialSearch::comNumberOfPortName()
{
    QFETCH(QString, name);
    QFETCH(int, com);
    QCOMPARE(ComNumberOfPortName(name), com);
}

void tst_SerialSearch::comNumberOfFriendlyName_data()
{
    QTest::addColumn<QString>("friendly");
    QTest::addColumn<int>("com");
    QTest::newRow("plain") << "USB-SERIAL CH340 (COM5)" << 5;
    QTest::newRow("first (COM wins") << "Port (COM12) (COM3)" << 12;
    QTest::newRow("printer port") << "ECP Printer Port (LPT1)" << -1;
    QTest::newRow("LPT mentioned") << "Combo (COM4) (LPT2)" << -1;
    QTest::newRow("no closing bracket") << "Port (COM4" << -1;
    QTest::newRow("not a number") << "Port (COMx)" << -1;
    QTest::newRow("no COM") << "Modem" << -1;
    QTest::newRow("a number without (COM") << "xyz7)" << -1;
    QTest::newRow("(COM at the start") << "(COM9) adapter" << 9;
}

void tst_SerialSearch::comNumberOfFriendlyName()
{
    QFETCH(QString, friendly);
    QFETCH(int, com);
    QCOMPARE(ComNumberOfFriendlyName(friendly), com);
}

void tst_SerialSearch::usbIdentifiers_data()
{
    QTest::addColumn<QString>("hw");
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::newRow("usb") << "USB\\VID_1A86&PID_7523&REV_0254" << 0x1A86 << 0x7523;
    QTest::newRow("lower case") << "usb\\vid_0e8d&pid_2000" << 0x0E8D << 0x2000;
    QTest::newRow("vid at the start") << "VID_0403&PID_6001" << 0x0403 << 0x6001;
    QTest::newRow("no vid: no pid either") << "FTDIBUS\\PID_2012" << 0 << 0;
    QTest::newRow("bad hex") << "USB\\VID_ZZZZ&PID_12" << 0 << 0;
    QTest::newRow("signed or blank digits") << "USB\\VID_-D51&PID_ 7FF" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
}

void tst_SerialSearch::usbIdentifiers()
{
    QFETCH(QString, hw);
    QFETCH(int, vid);
    QFETCH(int, pid);
    TSerialPortRec r;
    r.HWStr = hw;
    QCOMPARE(r.vid(), vid);
    QCOMPARE(r.pid(), pid);
}

void tst_SerialSearch::enumPortsFromSource()
{
    TSerialPorts::SetPortSource([] {
        return QList<TSystemSerialPort>{
            {QStringLiteral("ttyS0"), QString(), QString()},
            {QStringLiteral("ttyUSB1"), QStringLiteral("CH340 serial converter  "), QStringLiteral("USB\\VID_1A86&PID_7523")},
            {QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QString()},
            // A device's description cannot choose the number: it is that of the system's name, or none.
            {QStringLiteral("ttyACM2"), QStringLiteral("Gadget (COM7)"), QString()},
            {QStringLiteral("rfcomm1"), QStringLiteral("Headset (COM5)"), QString()},
        };
    });
    TSerialPorts ports;
    ports.EnumPorts();
    QCOMPARE(ports.Count(), 3);
    QCOMPARE(ports[0].Name, QStringLiteral("COM1"));
    QCOMPARE(ports[0].FriendlyName, QStringLiteral("ttyS0 (COM1)"));
    QCOMPARE(ports[1].ComNumber, 34);
    QCOMPARE(ports[1].FriendlyName, QStringLiteral("CH340 serial converter (COM34)"));
    QCOMPARE(ports[1].vid(), 0x1A86);
    QCOMPARE(ports.IndexOfComNumber(34), 1);
    QCOMPARE(ports.IndexOfComNumber(2), -1);
    QCOMPARE(ports[2].ComNumber, 67);
    QCOMPARE(ports[2].Name, QStringLiteral("COM67"));
    QCOMPARE(ports.IndexOfComNumber(7), -1);
    QCOMPARE(ports.IndexOfComNumber(5), -1);
    QCOMPARE(ports.IndexOfComNumber(1), 0);
    // A second listing replaces the first.
    ports.EnumPorts();
    QCOMPARE(ports.Count(), 3);
}

void tst_SerialSearch::baudrateCodes_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("back");
    QTest::newRow("2400") << 2400 << 0 << 2400;
    QTest::newRow("57600") << 57600 << 5 << 57600;
    QTest::newRow("921600") << 921600 << 9 << 921600;
    QTest::newRow("unknown rate") << 14400 << 6 << 115200;
}

void tst_SerialSearch::baudrateCodes()
{
    QFETCH(int, rate);
    QFETCH(int, code);
    QFETCH(int, back);
    QCOMPARE(TQuorinBaudrate::BaudrateToCode(rate), code);
    QCOMPARE(TQuorinBaudrate::CodeToBaudrate(code), back);
    QCOMPARE(TQuorinBaudrate::CodeToBaudrate(10), 115200);
    QCOMPARE(TQuorinBaudrate::CodeToBaudrate(-1), 115200);
}

void tst_SerialSearch::findsRegistersAmongSilentPorts()
{
    SimWorld &world = SimWorld::instance();
    world.setNoAnswerDelay(20);
    auto a = world.placeSerial(3, 5); // 57600
    a->serialNumber = QStringLiteral("  0000000000000777 ");
    auto b = world.placeSerial(34, 6); // 115200
    b->serialNumber = QStringLiteral("0000000000000888");

    std::vector<std::unique_ptr<TQuorinSearchDevice>> searches;
    for (int port : {1, 2, 3, 34})
        searches.push_back(startSearch(port));
    for (auto &s : searches)
        s->WaitFor();

    const QString model = a->model.name;
    for (auto &s : searches) {
        const TSearchState st = s->GetState();
        QVERIFY(st.Finished);
        const int port = s->GetParams().PortNumber;
        if (port == 3) {
            QVERIFY(st.Succeded);
            QCOMPARE(st.Text, QStringLiteral("%1, COM3, 57600, ЗН: 0000000000000777").arg(model));
            QCOMPARE(s->GetParams().Baudrate, 57600);
            QCOMPARE(s->GetSerial(), QStringLiteral("0000000000000777"));
            QCOMPARE(s->GetName(), model);
            QCOMPARE(st.DeviceID, a->model.id);
        } else if (port == 34) {
            QVERIFY(st.Succeded);
            QCOMPARE(s->GetParams().Baudrate, 115200);
            QCOMPARE(s->GetSerial(), QStringLiteral("0000000000000888"));
        } else {
            QVERIFY(!st.Succeded);
            QCOMPARE(st.Text, QStringLiteral("Не найдено"));
        }
        QVERIFY(!st.Added);
        s->Added();
        QVERIFY(s->GetState().Added);
    }
}

void tst_SerialSearch::triesRatesInOrderUnderPortLock()
{
    SimWorld::instance().placeSerial(5, 5); // answers at 57600 only
    auto found = startSearch(5);
    auto silent = startSearch(6);
    found->WaitFor();
    silent->WaitFor();

    QCOMPARE(triedCodes(*found), (QList<int>{6, 1, 7, 8, 9, 5}));
    QCOMPARE(triedCodes(*silent), (QList<int>{6, 1, 7, 8, 9, 5, 3, 2, 4}));
    QCOMPARE(silent->GetBaudrates(), (QList<int>{115200, 4800, 230400, 460800, 921600, 57600, 19200, 9600, 38400}));

    // Every attempt: port settings, LockPort, the queries, UnlockPort in every case, Disconnect.
    int locks = 0, unlocks = 0;
    for (const Tambrel::JournalEntry &e : silent->Device().journal()) {
        if (e.method == QLatin1String("LockPort")) {
            ++locks;
            QCOMPARE(e.written(QStringLiteral("ComNumber")).toInt(), 6);
            QCOMPARE(e.written(QStringLiteral("Timeout")).toInt(), 1000);
            QCOMPARE(e.written(QStringLiteral("SearchTimeout")).toInt(), 600);
            QCOMPARE(e.written(QStringLiteral("MaxCommandSendCount")).toInt(), 1);
            QCOMPARE(e.written(QStringLiteral("MaxAnswerReadCount")).toInt(), 1);
            QCOMPARE(e.written(QStringLiteral("ConnectionType")).toInt(), 0);
            QCOMPARE(e.written(QStringLiteral("ProtocolType")).toInt(), 0);
        }
        if (e.method == QLatin1String("UnlockPort"))
            ++unlocks;
    }
    QCOMPARE(locks, 9);
    QCOMPARE(unlocks, 9);
}

void tst_SerialSearch::serialNumberFailureShowsDescription()
{
    SimWorld::instance().placeSerial(2, 6);
    TQuorinSearchDevice s;
    TSearchParamsRec p;
    p.PortNumber = 2;
    s.SetParams(p);
    s.Device().injectResult(Method::ReadSerialNumber, 0x37, -1);
    s.Search();
    s.WaitFor();
    QVERIFY(s.GetState().Succeded);
    QVERIFY2(s.GetState().Text.endsWith(QStringLiteral("ЗН: Команда не поддерживается в данной реализации ККТ")),
             qPrintable(s.GetState().Text));
    QCOMPARE(s.GetSerial(), QStringLiteral("Команда не поддерживается в данной реализации ККТ"));
}

void tst_SerialSearch::positiveMetricsCodeStillFound()
{
    SimWorld::instance().placeSerial(2, 6);
    TQuorinSearchDevice s;
    TSearchParamsRec p;
    p.PortNumber = 2;
    s.SetParams(p);
    s.Device().injectResult(Method::GetDeviceMetrics, 0x37, 1);
    s.Search();
    s.WaitFor();
    QVERIFY(s.GetState().Succeded);
    QVERIFY2(s.GetState().Text.endsWith(QStringLiteral(": 55, Команда не поддерживается в данной реализации ККТ")),
             qPrintable(s.GetState().Text));
}

void tst_SerialSearch::deviceTextsShownAsTheyAre()
{
    static const Tambrel::Sim::ModelDef model = [] {
        Tambrel::Sim::ModelDef m = Tambrel::Sim::defaultModel();
        m.name = QStringLiteral(" ККТ-100%2 ");
        return m;
    }();
    auto device = SimWorld::instance().placeSerial(2, 6, std::make_shared<Tambrel::Sim::SimDevice>(model));
    device->serialNumber = QStringLiteral("%1");
    auto s = startSearch(2);
    s->WaitFor();
    QCOMPARE(s->GetState().Text, QStringLiteral("ККТ-100%2, COM2, 115200, ЗН: %1"));
    QCOMPARE(s->GetName(), QStringLiteral("ККТ-100%2"));
}

// Whatever the page reads at any moment: a device shown as found has its name, serial number, rate and
// row text all set; a port shown as done without a device has its outcome text.
void tst_SerialSearch::foundDeviceIsPublishedWhole()
{
    auto device = SimWorld::instance().placeSerial(4, 5); // 57600
    device->serialNumber = QStringLiteral("0000000000000444");
    const QString model = device->model.name;
    for (const int port : {4, 9}) {
        TPublished seen;
        TQuorinSearchDevice s;
        s.SetParams(paramsFor(port));
        seen.Follow(s);
        s.Search();
        s.WaitFor();
        std::lock_guard guard(seen.lock);
        int finished = 0;
        for (const TSearchResult &r : seen.results) {
            if (!r.State.Finished) {
                QVERIFY(!r.State.Succeded);
                continue;
            }
            ++finished;
            if (port == 4) {
                QVERIFY(r.State.Succeded);
                QCOMPARE(r.Name, model);
                QCOMPARE(r.Serial, QStringLiteral("0000000000000444"));
                QCOMPARE(r.Params.Baudrate, 57600);
                QCOMPARE(r.Params.PortNumber, 4);
                QCOMPARE(r.State.DeviceID, device->model.id);
                QCOMPARE(r.State.Text, QStringLiteral("%1, COM4, 57600, ЗН: 0000000000000444").arg(model));
            } else {
                QVERIFY(!r.State.Succeded);
                QCOMPARE(r.State.Text, QStringLiteral("Не найдено"));
                QCOMPARE(r.Name, QString());
            }
        }
        QCOMPARE(finished, 1);
    }
}

void tst_SerialSearch::stopEndsSearchAsCancelled()
{
    SimWorld::instance().setNoAnswerDelay(200);
    auto s = startSearch(7);
    s->Stop(); // right after the start: never lost
    s->WaitFor();
    const TSearchState st = s->GetState();
    QVERIFY(st.Finished);
    QVERIFY(!st.Succeded);
    QCOMPARE(st.Text, QStringLiteral("Поиск отменен"));
    // At most the one attempt that may have begun.
    QVERIFY(triedCodes(*s).size() <= 1);
}

void tst_SerialSearch::releasingSearchJoinsWorker()
{
    // A silent port takes 9 x 1000 ms in full (the attempt's Timeout caps the wait at 1000 ms).
    SimWorld::instance().setNoAnswerDelay(1000);
    {
        auto s = startSearch(8);
        QTRY_VERIFY(s->GetState().Text.startsWith(QStringLiteral("Поиск: ")));
        QVERIFY(!s->GetState().Finished);
    } // released mid-search: the worker ends with the attempt in progress and is joined before the object goes
    // A worker still running now would hold the port lock (and write into freed memory, which the
    // ThreadSanitizer build of this test reports): a fresh search on the same port gets the lock at every rate.
    SimWorld::instance().setNoAnswerDelay(0);
    auto again = startSearch(8);
    again->WaitFor();
    QCOMPARE(again->GetState().Text, QStringLiteral("Не найдено"));
    QCOMPARE(triedCodes(*again).size(), 9);
}

// The search's own driver object: OFD exchange suspended from its creation, the port and time-out of the
// parameters handed over.
void tst_SerialSearch::driverObjectTakesTheParameters()
{
    TQuorinSearchDevice s;
    TSearchParamsRec p;
    p.PortNumber = 12;
    p.Timeout = 345;
    s.SetParams(p);
    s.Search();
    s.WaitFor();
    const QList<Tambrel::JournalEntry> journal = s.Device().journal();
    QCOMPARE(firstWrite(journal, QStringLiteral("OFDExchangeSuspended")), QVariant(true));
    QCOMPARE(firstWrite(journal, QStringLiteral("PortNumber")), QVariant(12));
    QCOMPARE(firstWrite(journal, QStringLiteral("Timeout")), QVariant(345));
}

// A port another driver object holds is never queried (every rate ends as not found); a search that found
// its register leaves the port free and its own object disconnected.
void tst_SerialSearch::portLockHonouredAndReleased()
{
    SimWorld::instance().placeSerial(2, 6);
    Tambrel::TQuorin other;
    other.setComNumber(2);
    QCOMPARE(other.LockPort(), 0);
    {
        auto held = startSearch(2);
        held->WaitFor();
        QVERIFY(!held->GetState().Succeded);
        QCOMPARE(held->GetState().Text, QStringLiteral("Не найдено"));
        QVERIFY(triedCodes(*held).isEmpty());
    }
    QCOMPARE(other.UnlockPort(), 0);

    auto s = startSearch(2);
    s->WaitFor();
    QVERIFY(s->GetState().Succeded);
    QVERIFY(!s->Device().Connected());
    QCOMPARE(other.LockPort(), 0); // while the search object still exists
    other.UnlockPort();
}

// A search started again, also while its previous run still goes, starts from a clean state: each run
// ends once, and no reader sees the new run as finished before its own outcome.
void tst_SerialSearch::searchAgainStartsClean()
{
    SimWorld::instance().setNoAnswerDelay(50);
    TPublished seen;
    TQuorinSearchDevice s;
    s.SetParams(paramsFor(11));
    seen.Follow(s);
    s.Search();
    QTRY_VERIFY(s.GetState().Text.startsWith(QStringLiteral("Поиск: ")));
    s.Search();
    s.WaitFor();
    std::lock_guard guard(seen.lock);
    int finished = 0;
    for (const TSearchResult &r : seen.results)
        finished += r.State.Finished ? 1 : 0;
    QCOMPARE(finished, 2);
    QVERIFY(seen.results.last().State.Finished);
    QCOMPARE(seen.results.last().State.Text, QStringLiteral("Не найдено"));
}

QTEST_MAIN(tst_SerialSearch)
#include "tst_SerialSearch.moc"
