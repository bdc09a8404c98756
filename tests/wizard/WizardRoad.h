#pragma once
// Helpers of the tests that walk the wizard's roads on the simulated register: a register registered
// with distinct data, and the wizard's window brought from its start page to the work selection over a
// serial port search.

#include "ComportUtils.h"
#include "ParamPage.h"
#include "RNMUtil.h"
#include "fmuMain.h"
#include "fmuSearchDevice.h"
#include "fmuSelectWorkType.h"
#include "sim/SimDevice.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

namespace orvelle::testing {

inline const QString kRoadINN = QStringLiteral("7707083893");

// Registers the register (its storage just set up) through the wizard's driver layer with distinct data,
// then marks every document sent to the OFD so that the status gates let the wizard on.
inline void registerDevice(Tambrel::Sim::SimDevice &d)
{
    {
        std::lock_guard lock(d.mutex);
        d.fn.documents.clear();
        d.fn.lifeState = Tambrel::Sim::FNState::LifeSetUp;
    }
    TRegParams &p = Controller().RegParams;
    Controller().ClearRegParams();
    p.FirstTime = true;
    p.NewFN = false;
    p.OFDEnabled = true;
    p.FFD = 2;
    p.INN = kRoadINN;
    p.RNM = MakeRNM(QStringLiteral("1008723"), kRoadINN, d.serialNumber);
    p.User = QStringLiteral("ООО \"Ромашка\"");
    p.Cashier = QStringLiteral("Иванова А.");
    p.Address = QStringLiteral("г. Тверь, ул. Лесная, 5");
    p.PayPlace = QStringLiteral("Касса 3");
    p.TaxSystem = 0x02;
    p.Agent = 0;
    p.WorkMode = 0x01;
    p.WorkModeEx = 0;
    p.ReasonCode = 0;
    p.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
    p.SenderEmail = QStringLiteral("cheki@romashka.test");
    p.OFDName = QStringLiteral("ООО \"Такт\"");
    p.OFDUrl = QStringLiteral("takt.test");
    p.OFDINN = QStringLiteral("7704211201");
    p.OFDServer = QStringLiteral("ofd.takt.test");
    p.OFDPort = 7790;
    RegisterKKT(p);
    Driver().Disconnect();
    std::lock_guard lock(d.mutex);
    for (Tambrel::Sim::FNDocument &doc : d.fn.documents)
        doc.sentToOFD = true;
}

// The wizard's window driven by its buttons; errors shown by the window are collected.
class Road
{
public:
    explicit Road(TfmMain &window, QStringList &errors) : w(window), m_errors(errors) {}

    TParamPage *page(const char *cls) const { return w.Pages()->PageByClass(TPageClass(cls)); }
    template<class T>
    T *page() const { return static_cast<T *>(w.Pages()->PageByClass(TPageClass::of<T>())); }

    // Presses "Далее >" and expects no error and the page of the class. A shown window gets a double click
    // of the mouse, as from a hurried user: it moves the wizard one page, as a single click does.
    bool next(const char *expected)
    {
        if (QWindow *window = w.windowHandle(); window && w.isVisible())
            QTest::mouseDClick(window, Qt::LeftButton, {}, w.btnNext->mapTo(&w, w.btnNext->rect().center()));
        else
            w.btnNext->click();
        if (!m_errors.isEmpty()) {
            qWarning("%s", qPrintable(m_errors.join(QLatin1Char('\n'))));
            return false;
        }
        if (Controller().CurrentPage != page(expected)) {
            qWarning("on %s instead of %s", Controller().CurrentPage ? Controller().CurrentPage->metaObject()->className() : "no page",
                     expected);
            return false;
        }
        return true;
    }

    // From the start page over the serial search to the work selection, with the work chosen.
    bool toWork(int row)
    {
        if (!next("TfmSelectPortType") || !next("TfmSearchDevice"))
            return false;
        auto *search = page<TfmSearchDevice>();
        if (!QTest::qWaitFor([&] { return search->lvDevices->topLevelItemCount() == 1; }, 15000))
            return false;
        if (!QTest::qWaitFor([&] { return search->lblStatus->text() == QStringLiteral("Поиск завершен"); }, 15000))
            return false;
        search->lvDevices->topLevelItem(0)->setSelected(true);
        if (!next("TfmSelectWorkType"))
            return false;
        page<TfmSelectWorkType>()->listBox->setCurrentRow(row);
        return true;
    }

    TfmMain &w;

private:
    QStringList &m_errors;
};

// A register on COM3 that the serial search finds (as ttyS2), also on COM1 and on TCP port 7778 of
// 127.0.0.1 and of the address its network table holds.
inline std::shared_ptr<Tambrel::Sim::SimDevice> serialRegister()
{
    Tambrel::Sim::SimWorld &world = Tambrel::Sim::SimWorld::instance();
    world.clear();
    auto device = world.placeSerial(3, 6);
    world.placeSerial(1, 6, device); // where a driver with its first settings looks
    world.placeTcp(QStringLiteral("127.0.0.1"), 7778, device);
    world.placeTcp(QStringLiteral("192.168.137.111"), 7778, device); // the address of its network table
    TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS2"), QString(), QString()}}; });
    return device;
}

} // namespace orvelle::testing
