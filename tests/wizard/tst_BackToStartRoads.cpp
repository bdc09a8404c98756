// Every road of the wizard walked twice from a register started from its profile: once straight on, once
// with a detour at its last page before the register is changed ("< Назад" back to the start page, then
// "Далее >" forward again without touching anything). The road fills every page with values other than
// the register's; after the detour every field of every page holds what was entered (also the work chosen,
// the register chosen and the preview of the registration), and the register is sent exactly what the
// straight walk sends.
#include "IPAddressEdit.h"
#include "J4File.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "TCPDeviceSearch.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "WizardRoad.h"
#include "fmuBeforeCloseFN.h"
#include "fmuCheckStatus.h"
#include "fmuEthernetParams.h"
#include "fmuFFD.h"
#include "fmuINN.h"
#include "fmuKKTParamsJ4.h"
#include "fmuOFDParams.h"
#include "fmuRNDISParams.h"
#include "fmuRegParamsJ4.h"
#include "fmuSelectClientType.h"
#include "fmuSelectNetType.h"
#include "fmuSelectPortType.h"
#include "fmuSerial.h"
#include "fmuTCPParams.h"
#include "fmuUserParams.h"
#include "fmuWiFiParams.h"
#include "fmuWorkMode.h"
#include "sim/SimProfiles.h"
#include "untUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUdpSocket>

#include <functional>

using namespace orvelle;
using namespace orvelle::testing;
using Tambrel::Sim::SimWorld;
namespace Sim = Tambrel::Sim;

namespace {

// The rows of the work selection.
enum Work { FirstRegistration, ReRegistration, NewStorage, SettlementReport, Closing, OFDSetup };

// A user's INN of twelve digits and a cashier's of ten, both passing the check digits, neither the
// register's.
const QString kUserINN12 = QStringLiteral("500100732259");
const QString kCashierINN = QStringLiteral("7707083893");
const QString kOFDINN = QStringLiteral("7704211201");
const QString kNewSerial = QStringLiteral("0012003400005679");

// Types over an edit's text as the user does: through its input check, and the edit then counts as
// changed by the user.
void type(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->insert(text);
    QVERIFY2(edit->text() == text && edit->isModified(), qPrintable(edit->objectName()));
}

void setTicks(const QList<QCheckBox *> &boxes, const QList<bool> &ticks)
{
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isEnabled() && boxes[i]->isChecked() != ticks[i])
            boxes[i]->click();
}

// The static address of a network page, and its port.
struct AddressEdits
{
    QLineEdit *ip, *mask, *gateway, *dns, *port;
};

// The other item of a list of two.
void chooseTheOther(QComboBox *list)
{
    list->setCurrentIndex(1 - list->currentIndex());
}

// What a page shows in its fields: every edit's text, box's tick, list's choice and preview, by object name.
QMap<QString, QString> fieldsOf(const QWidget *page)
{
    QMap<QString, QString> fields;
    const auto put = [&fields](const QObject *o, const QString &kind, const QString &value) {
        QString key = kind + QLatin1Char(' ') + o->objectName();
        while (fields.contains(key))
            key += QLatin1Char('\'');
        fields.insert(key, value);
    };
    for (const QLineEdit *e : page->findChildren<QLineEdit *>())
        if (!qobject_cast<const QComboBox *>(e->parent()))
            put(e, QStringLiteral("edit"), e->text());
    for (const QCheckBox *b : page->findChildren<QCheckBox *>())
        put(b, QStringLiteral("box"), b->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear"));
    for (const QComboBox *c : page->findChildren<QComboBox *>())
        put(c, QStringLiteral("list"), c->currentText());
    for (const QListWidget *l : page->findChildren<QListWidget *>())
        put(l, QStringLiteral("choice"), l->currentItem() ? l->currentItem()->text() : QString());
    for (const QTreeWidget *t : page->findChildren<QTreeWidget *>()) {
        // The row (its text tells the register's serial number, which a first registration writes).
        QStringList chosen;
        for (const QTreeWidgetItem *item : t->selectedItems())
            chosen << QString::number(t->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)));
        put(t, QStringLiteral("chosen"), chosen.join(QLatin1Char('|')));
    }
    for (const QPlainTextEdit *m : page->findChildren<QPlainTextEdit *>())
        put(m, QStringLiteral("text"), m->toPlainText());
    return fields;
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Counts the register's journal up to the first page shown after it was cleared: what the last "Далее >"
// itself sent, before the next page reads anything.
class FirstShowProbe : public QObject
{
public:
    qsizetype sentCalls = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && sentCalls < 0)
            sentCalls = Driver().journal().size();
        return QObject::eventFilter(watched, event);
    }
};

struct Step
{
    const char *page;
    std::function<void(TParamPage *)> fill; // the user's entries; none on a page that only shows or checks
    bool offersOther = true; // the page offered other values than the user's (not so for the road's choice)
};

struct RoadDef
{
    const char *profile;
    bool customer; // the customer edition
    QList<Step> steps; // from the start page on; "Далее >" on the last page sends the work to the register
};

template<class T>
std::function<void(TParamPage *)> on(std::function<void(T *)> fill)
{
    return [fill](TParamPage *page) { fill(static_cast<T *>(page)); };
}

// A choice in the page's list; the road's choice (the work, the connection) may be the one offered first.
Step chooseRow(const char *page, int row, bool offersOther = true)
{
    return {page, [row](TParamPage *p) { p->findChild<QListWidget *>(QStringLiteral("listBox"))->setCurrentRow(row); },
            offersOther};
}

// The first pages of every road: the connection by a serial port (the register chosen in the list) or by
// TCP (its address typed), then the work.
QList<Step> connection(bool tcp, Work work)
{
    QList<Step> steps{{"TfmConnectDevice", {}}};
    if (tcp) {
        steps << chooseRow("TfmSelectPortType", 1, false);
        steps << Step{"TfmTCPParams", on<TfmTCPParams>([](TfmTCPParams *p) {
                          // Where the register's network table says it stands (the driver offers 127.0.0.1).
                          type(p->edtIP, QStringLiteral("192.168.137.111"));
                          type(p->edtTCPPort, QStringLiteral("7778"));
                          p->btnCheckConnection->click();
                      })};
    } else {
        steps << Step{"TfmSelectPortType", {}};
        steps << Step{"TfmSearchDevice", on<TfmSearchDevice>([](TfmSearchDevice *p) {
                          QVERIFY(QTest::qWaitFor([p] { return p->lvDevices->topLevelItemCount() == 1; }, 15000));
                          p->lvDevices->topLevelItem(0)->setSelected(true);
                      })};
    }
    steps << chooseRow("TfmSelectWorkType", work, false);
    return steps;
}

Step ofdPage()
{
    return {"TfmOFDParams", on<TfmOFDParams>([](TfmOFDParams *p) {
                if (p->edtOFDServer->isEnabled()) {
                    type(p->edtOFDServer, QStringLiteral("ofd.vasilek.example"));
                    type(p->edtOFDPort, QStringLiteral("7795"));
                }
                type(p->edtOFDName, QStringLiteral("ООО \"ОФД-Василек\""));
                type(p->edtOFDUrl, QStringLiteral("www.ofd-vasilek.example"));
                type(p->edtINNOFD, kOFDINN);
                type(p->edtTaxOfficeURL, QStringLiteral("www.nalog.example"));
                if (p->edtServerKM->isEnabled()) {
                    type(p->edtServerKM, QStringLiteral("km.vasilek.example"));
                    type(p->edtPortKM, QStringLiteral("7791"));
                }
                type(p->edtSenderEmail, QStringLiteral("ofd-cheki@vasilek.example"));
            })};
}

Step userPage()
{
    return {"TfmUserParams", on<TfmUserParams>([](TfmUserParams *p) {
                type(p->edtUser, QStringLiteral("ООО \"Василек\""));
                type(p->edtOperator, QStringLiteral("Сидорова В. К."));
                type(p->edtAddress, QStringLiteral("г. Псков, ул. Садовая, д. 2"));
                type(p->edtPaymentPlace, QStringLiteral("Касса 2"));
                type(p->edtSenderEmail, QStringLiteral("cheki@vasilek.example"));
                type(p->edtCashierINN, kCashierINN);
            })};
}

Step workModePage()
{
    return {"TfmWorkMode", on<TfmWorkMode>([](TfmWorkMode *p) {
                setTicks({p->chkTax0, p->chkTax1, p->chkTax2, p->chkTax4, p->chkTax5}, {true, false, false, true, false});
                setTicks({p->chkWorkMode[0], p->chkWorkMode[1], p->chkWorkMode[2], p->chkWorkMode[3], p->chkWorkMode[4],
                          p->chkWorkMode[5]},
                         {false, false, true, true, false, false});
                setTicks({p->chkWorkModeEx[0], p->chkWorkModeEx[1], p->chkWorkModeEx[2], p->chkWorkModeEx[4],
                          p->chkWorkModeEx[5]},
                         {false, false, true, true, false});
                setTicks({p->chkAgent[2], p->chkAgent[4]}, {true, true});
                type(p->edtAutomatNumber, QStringLiteral("AV-77"));
                if (p->cbReasonCode->isVisibleTo(p))
                    p->cbReasonCode->setCurrentIndex(2);
                if (p->edtReasonCodes->isEnabled())
                    type(p->edtReasonCodes, QStringLiteral("12"));
                p->cbTimeZone->setCurrentIndex(4);
            })};
}

// The registration data pages of the ordinary edition, from the status gate to the preview.
QList<Step> registration(Work work)
{
    QList<Step> steps;
    if (work == FirstRegistration) {
        steps << Step{"TFmCheckStatusBeforeRegistration", {}};
        steps << Step{"TfmEnterSerial", on<TfmEnterSerial>([](TfmEnterSerial *p) { type(p->edtSerial, kNewSerial); })};
    } else {
        steps << Step{"TFmCheckStatusBeforeReRegistration", {}};
    }
    // A sole proprietor (twelve digits of INN), and the format the register does not hold.
    steps << chooseRow("TfmSelectClientType", 1);
    steps << Step{"TfmFFD", on<TfmFFD>([](TfmFFD *p) { chooseTheOther(p->cbbFFD); })};
    steps << ofdPage() << userPage();
    if (work == ReRegistration) {
        steps << Step{"TfmINN", {}}; // the register's INN and number, which a re-registration keeps
    } else {
        steps << Step{"TfmINN", on<TfmINN>([work](TfmINN *p) {
                          const QString serial = work == FirstRegistration ? kNewSerial : Sim::profileIdentity().serialNumber;
                          type(p->edtINN, kUserINN12);
                          type(p->edtRNM, MakeRNM(QStringLiteral("1008724"), kUserINN12, serial));
                      })};
    }
    steps << workModePage() << Step{"TfmFiscalizationBefore", {}};
    return steps;
}

const QList<RoadDef> &roads()
{
    static const QList<RoadDef> all = [] {
        QList<RoadDef> r;
        r << RoadDef{Sim::kFactoryNew, false, connection(false, FirstRegistration) + registration(FirstRegistration)};
        r << RoadDef{Sim::kRegistered, false, connection(false, ReRegistration) + registration(ReRegistration)};
        r << RoadDef{Sim::kNewStorage, false, connection(false, NewStorage) + registration(NewStorage)};
        r << RoadDef{Sim::kRegistered, false, connection(false, SettlementReport) + QList<Step>{{"TfmCalculationStateReport", {}}}};
        r << RoadDef{Sim::kRegistered, false,
                     connection(false, Closing)
                         + QList<Step>{{"TFmCheckStatusBeforeCloseFN", {}},
                                       {"TfmBeforeCloseFN", on<TfmBeforeCloseFN>([](TfmBeforeCloseFN *p) {
                                            type(p->edtCashier, QStringLiteral("Старший кассир Сидорова"));
                                        })}}};
        const auto addresses = [](AddressEdits e) {
            type(e.ip, QStringLiteral("10.20.30.77"));
            type(e.mask, QStringLiteral("255.255.0.0"));
            type(e.gateway, QStringLiteral("10.20.0.1"));
            type(e.dns, QStringLiteral("10.20.0.2"));
            type(e.port, QStringLiteral("7781"));
        };
        r << RoadDef{Sim::kRegistered, false,
                     connection(true, OFDSetup)
                         + QList<Step>{ofdPage(), chooseRow("TfmSelectNetType", 0, false),
                                       {"TfmEthernetParams", on<TfmEthernetParams>([addresses](TfmEthernetParams *p) {
                                            p->chkDHCP->click();
                                            addresses({p->ipStatic, p->ipMask, p->ipGateway, p->ipDNS, p->edtTCPPort});
                                        })}}};
        r << RoadDef{Sim::kRegistered, false,
                     connection(false, OFDSetup)
                         + QList<Step>{ofdPage(), chooseRow("TfmSelectNetType", 1),
                                       {"TfmWiFiParams", on<TfmWiFiParams>([addresses](TfmWiFiParams *p) {
                                            type(p->edtWiFiSSID, QStringLiteral("Vasilek-Kassa"));
                                            type(p->edtWiFiPass, QStringLiteral("pass-77"));
                                            p->chkDHCP->click();
                                            addresses({p->ipStatic, p->ipMask, p->ipGateway, p->ipDNS, p->edtTCPPort});
                                        })}}};
        r << RoadDef{Sim::kRegistered, false,
                     connection(false, OFDSetup)
                         + QList<Step>{ofdPage(), chooseRow("TfmSelectNetType", 2),
                                       {"TfmRNDISParams", on<TfmRNDISParams>([addresses](TfmRNDISParams *p) {
                                            addresses({p->ipStatic, p->ipMask, p->ipGateway, p->ipDNS, p->edtTCPPort});
                                        })}}};
        // The customer edition's re-registration: the register's parameters saved, the customer's file
        // opened, the cashier and the format entered.
        r << RoadDef{Sim::kRegistered, true,
                     connection(false, ReRegistration)
                         + QList<Step>{{"TfmKKTParamsJ4", on<TfmKKTParamsJ4>([](TfmKKTParamsJ4 *p) {
                                            type(p->edtFactoryCode, QStringLiteral("F7"));
                                            type(p->edtAutomatNumber, QStringLiteral("A-12"));
                                            p->cbbModelFN->setCurrentIndex(2);
                                        })},
                                       {"TfmOpenRegParamsJ4", {}},
                                       {"TfmRegParamsJ4", on<TfmRegParamsJ4>([](TfmRegParamsJ4 *p) {
                                            type(p->edtCashierName, QStringLiteral("Петрова А. В."));
                                            type(p->edtCashierPosition, QStringLiteral("старший кассир"));
                                            type(p->edtCashierINN, kUserINN12);
                                            type(p->edtFNSSite, QStringLiteral("www.nalog.example"));
                                            type(p->edtSenderEmail, QStringLiteral("j4@vasilek.example"));
                                            chooseTheOther(p->cbbFFD);
                                            p->cbbReasonCode->setCurrentIndex(2);
                                            if (p->edtServerKM->isEnabled()) {
                                                type(p->edtServerKM, QStringLiteral("km.vasilek.example"));
                                                type(p->edtPortKM, QStringLiteral("7791"));
                                                type(p->edtReasonCodes, QStringLiteral("6"));
                                            }
                                        })},
                                       {"TfmFiscalizationBefore", {}}}};
        return r;
    }();
    return all;
}

} // namespace

class tst_BackToStartRoads : public QObject
{
    Q_OBJECT

    QStringList m_errors;
    std::optional<ErrorCapture> m_errorCapture;
    QTemporaryDir m_dir;

    // Waits until the page shown lets the user on as a user would wait: the register found again by the
    // search, the status gate open once the register has sent its documents.
    static void waitUntilReady(TfmMain &w, TParamPage *page)
    {
        if (auto *search = qobject_cast<TfmSearchDevice *>(page)) {
            QVERIFY(QTest::qWaitFor([search] { return search->lblStatus->text() == QStringLiteral("Поиск завершен"); }, 15000));
        } else if (auto *gate = qobject_cast<TfmCheckStatus *>(page)) {
            QVERIFY(QTest::qWaitFor(
                [&] {
                    if (!w.btnNext->isEnabled() && gate->btnUpdataState->isEnabled())
                        gate->btnUpdataState->click();
                    return w.btnNext->isEnabled();
                },
                10000));
        }
    }

    // Walks the road to its end; with the detour, goes back to the start page from its last page and
    // forward again, comparing every page with what it held the first time. Returns the calls the last
    // "Далее >" sent to the register.
    QStringList walk(const RoadDef &def, bool detour)
    {
        TestEnvironment::startRegister(QString::fromLatin1(def.profile));
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS0"), QString(), QString()}}; });
        TfmMain::SetModulePath(m_dir.filePath(QLatin1String(def.customer ? "customer" : "ordinary")));

        const Sim::ProfileIdentity &id = Sim::profileIdentity();
        const QString params = m_dir.filePath(QStringLiteral("params.txt"));
        SaveAnsiLines(params, {
            QStringLiteral("наименование пользователя: ООО \"Василек\""), QStringLiteral("адрес: г. Псков, ул. Садовая, 2"),
            QStringLiteral("ИНН пользователя: ") + id.inn, QStringLiteral("рег. номер ККТ: ") + id.registrationNumber,
            QStringLiteral("системы налогообложения: 1"), QStringLiteral("признак банковского агента: 0"),
            QStringLiteral("признак банковского субагента: 0"), QStringLiteral("признак платежного агента: 0"),
            QStringLiteral("признак платежного субагента: 0"), QStringLiteral("автономный режим: 0"),
            QStringLiteral("признак АС БСО: 0"), QStringLiteral("признак шифрования: 1"),
            QStringLiteral("автоматический режим: 0"), QStringLiteral("признак услуги: 0"),
            QStringLiteral("признак расчетов в интернете: 0"), QStringLiteral("признак лотереи: 1"),
            QStringLiteral("признак развозной торговли: 0"), QStringLiteral("признак продажи подакцизных товаров: 0"),
            QStringLiteral("признак проведения игр: 0"), QStringLiteral("признак платежный терминал: 0"),
            QStringLiteral("признак установки принтера в автомате: 0"), QStringLiteral("место расчетов: Касса 1"),
            QStringLiteral("наименование ОФД: ООО \"Такт\""), QStringLiteral("ИНН ОФД: ") + kOFDINN,
            QStringLiteral("Сервер ОФД: ofd.takt.test"), QStringLiteral("Порт: 7790")});
        tessarin::TTestPrompts prompts;
        prompts.defaultButton = [](const tessarin::TMessageRequest &) { return QMessageBox::Ok; };
        // The customer edition saves the register's parameters and opens the customer's file on each pass.
        const QString kkt = m_dir.filePath(QStringLiteral("kkt.txt"));
        prompts.files << kkt << params << kkt << params;

        QStringList sent;
        TfmMain w;
        if (Controller().J4Mode != def.customer) {
            qWarning("the edition is not the road's");
            return {};
        }
        Road road(w, m_errors);
        road.page<TfmTCPParams>()->Search()->SetPort(freeUdpPort());
        w.show();

        QList<QMap<QString, QString>> entered;
        for (int i = 0; i < def.steps.size(); ++i) {
            const Step &step = def.steps[i];
            if (i > 0 && !road.next(step.page))
                return {};
            TParamPage *page = Controller().CurrentPage;
            waitUntilReady(w, page);
            const QMap<QString, QString> offered = fieldsOf(page);
            if (step.fill) {
                step.fill(page);
                if (QTest::currentTestFailed())
                    return {};
                // The fixture enters what the page did not offer, so a field filled again would show.
                if (step.offersOther && fieldsOf(page) == offered) {
                    qWarning("%s: the road entered nothing new", step.page);
                    return {};
                }
            }
            entered << fieldsOf(page);
        }

        if (detour) {
            for (int presses = 0; Controller().CurrentPage != w.Pages()->GetItem(0); ++presses) {
                if (presses > 40 || !w.btnPrev->isEnabled()) {
                    qWarning("no way back from %s", Controller().CurrentPage->metaObject()->className());
                    return {};
                }
                w.btnPrev->click();
                if (!m_errors.isEmpty()) {
                    qWarning("%s", qPrintable(m_errors.join(QLatin1Char('\n'))));
                    return {};
                }
            }
            // Every field that lost what was entered is named; the road goes on as far as it can.
            QStringList lost;
            for (int i = 1; i < def.steps.size(); ++i) {
                if (!road.next(def.steps[i].page))
                    break;
                waitUntilReady(w, Controller().CurrentPage);
                const QMap<QString, QString> shown = fieldsOf(Controller().CurrentPage);
                for (auto it = entered[i].cbegin(); it != entered[i].cend(); ++it)
                    if (shown.value(it.key()) != it.value())
                        lost << QStringLiteral("%1, %2: \"%3\" entered, \"%4\" shown after the way back")
                                    .arg(QLatin1String(def.steps[i].page), it.key(), it.value(), shown.value(it.key()));
            }
            if (!lost.isEmpty() || Controller().CurrentPage != road.page(def.steps.last().page)) {
                qWarning("%s", qPrintable(lost.join(QLatin1Char('\n'))));
                return {};
            }
        }

        FirstShowProbe probe;
        for (int i = 0; i < w.Pages()->Count(); ++i)
            w.Pages()->GetItem(i)->installEventFilter(&probe);
        Driver().clearJournal();
        w.btnNext->click();
        if (!m_errors.isEmpty()) {
            qWarning("%s", qPrintable(m_errors.join(QLatin1Char('\n'))));
            return {};
        }
        sent = WizardJournal::text().mid(0, probe.sentCalls);
        return sent;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("ordinary"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("customer"))));
        QFile ini(m_dir.filePath(QStringLiteral("customer/J4.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
    }

    void init()
    {
        TestEnvironment::init();
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vendra"), QStringLiteral("Orvelle")).clear();
        m_errorCapture.emplace(m_errors);
    }

    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        TfmMain::SetModulePath(QString());
        Controller().J4Mode = false;
        SimWorld::instance().reset();
        TSerialPorts::SetPortSource({});
    }

    void everyFieldKeptOnTheWayBack_data()
    {
        QTest::addColumn<int>("road");
        const char *const names[] = {"first registration", "re-registration", "re-registration with a new storage",
                                     "settlement report", "archive close", "network setup: Ethernet, over TCP",
                                     "network setup: Wi-Fi", "network setup: RNDIS",
                                     "customer edition: re-registration"};
        QCOMPARE(int(std::size(names)), int(roads().size()));
        for (int i = 0; i < roads().size(); ++i)
            QTest::newRow(names[i]) << i;
    }
    void everyFieldKeptOnTheWayBack()
    {
        QFETCH(int, road);
        const RoadDef &def = roads()[road];
        const QStringList straight = walk(def, false);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!straight.isEmpty(), "the straight walk did not reach its end");
        cleanup();
        init();
        const QStringList back = walk(def, true);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(!back.isEmpty(), "the walk with the way back did not reach its end");
        QCOMPARE(back, straight);
    }
};

QTEST_MAIN(tst_BackToStartRoads)
#include "tst_BackToStartRoads.moc"
