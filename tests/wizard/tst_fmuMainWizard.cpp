// The wizard's main window: the customer edition and the caption, the start page with its driver gate,
// the connection pages driven through their controls, and the page flow forward and back.
#include "ComportUtils.h"
#include "Exceptions.h"
#include "InterfaceLanguage.h"
#include "LangUtils.h"
#include "LogFile.h"
#include "Prompts.h"
#include "StepTask.h"
#include "TestEnvironment.h"
#include "VersionInfo.h"
#include "fmuConnectDevice.h"
#include "fmuMain.h"
#include "fmuSearchDevice.h"
#include "fmuSelectPortType.h"
#include "fmuSelectWorkType.h"
#include "fmuTCPParams.h"
#include "TCPDeviceSearch.h"
#include "untController.h"
#include "untDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QVBoxLayout>

using namespace orvelle;

namespace orvelle {

// Names the stay page next.
class TstLeadPage : public TParamPage
{
    Q_OBJECT
public:
    TstLeadPage() { setWindowTitle(QStringLiteral("Ведущая")); }
    void Next() override;
};

// Names no class: "Далее >" keeps it on screen.
class TstStayPage : public TParamPage
{
    Q_OBJECT
public:
    TstStayPage() { setWindowTitle(QStringLiteral("Остаться")); }
};

// Names a class that no page has, or fails.
class TstOddPage : public TParamPage
{
    Q_OBJECT
public:
    bool fail = false;
    int closed = 0;
    void Next() override
    {
        if (fail)
            throw tessarin::Exception(QStringLiteral("Неверное значение"));
        Controller().NextPageClass = TPageClass("TfmNotBuiltAnywhere");
    }
    void CloseEvent() override { ++closed; }
};

void TstLeadPage::Next() { Controller().NextPageClass = TPageClass::of<TstStayPage>(); }

class TstBigPage : public TParamPage
{
    Q_OBJECT
public:
    TstBigPage() { setMinimumSize(1200, 900); }
};

class TstSizedPage : public TParamPage
{
    Q_OBJECT
public:
    explicit TstSizedPage(QSize size) { setMinimumSize(size); }
};

// A check box that leaves Enter to the window; Next counts its calls and stays.
class TstCheckPage : public TParamPage
{
    Q_OBJECT
public:
    QCheckBox *box = nullptr;
    int nexts = 0;
    TstCheckPage()
    {
        box = new QCheckBox(QStringLiteral("DHCP"), this);
        (new QVBoxLayout(this))->addWidget(box);
    }
    void Next() override
    {
        ++nexts;
        Controller().NextPageClass = TPageClass::of<TstCheckPage>();
    }
};

} // namespace orvelle

namespace {

// A label shows its whole text: wrapped within its height, or on one line within its width.
bool textFits(const QLabel *label)
{
    if (label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
}

// A control that would take Enter itself instead of pressing "Далее >".
bool takesEnter(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && widget->objectName() != QLatin1String("btnNext");
}

// Every text a user sees in a window: its title, and the texts, captions, tool tips, list items and
// column headers of its visible controls.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        texts << w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << tree->headerItem()->text(c);
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                texts << tree->topLevelItem(i)->text(0);
        }
    }
    texts.removeAll(QString());
    return texts;
}

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

} // namespace

class TestMainWizard : public QObject
{
    Q_OBJECT

    QStringList errors;
    QTemporaryDir programDir;
    std::unique_ptr<TfmMain> w;

    template<class T>
    int indexOf() const { return w->Pages()->PageIndexByClass(TPageClass::of<T>()); }
    template<class T>
    T *page() const { return static_cast<T *>(w->Pages()->PageByClass(TPageClass::of<T>())); }

    void openWindow()
    {
        w = std::make_unique<TfmMain>();
        // The listener of the TCP page uses a port of its own here, so test programs never share one.
        page<TfmTCPParams>()->Search()->SetPort(freeUdpPort());
        w->show();
    }

    // From the start page to the TCP page through the controls.
    void goToTcpPage()
    {
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
        page<TfmSelectPortType>()->listBox->setCurrentRow(1);
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), indexOf<TfmTCPParams>());
    }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        FreeDriver();
        errors.clear();
        SetErrorHandler([this](const QString &m) { errors << m; });
        TfmMain::SetModulePath(programDir.path());
        QFile::remove(programDir.filePath(QStringLiteral("J4.ini")));
    }
    void cleanup()
    {
        w.reset();
        TfmMain::SetModulePath(QString());
        Tambrel::TQuorin::setCreationFailure(std::nullopt);
    }

    void captionShowsTheEdition_data()
    {
        QTest::addColumn<bool>("j4");
        QTest::newRow("standard") << false;
        QTest::newRow("customer edition") << true;
    }
    void captionShowsTheEdition()
    {
        QFETCH(bool, j4);
        if (j4) {
            QFile f(programDir.filePath(QStringLiteral("J4.ini")));
            QVERIFY(f.open(QIODevice::WriteOnly)); // its contents are never read
        }
        openWindow();
        const QString expected = QStringLiteral("Орвелль ") + tessarin::GetModuleVersion()
            + (j4 ? QStringLiteral(" (64-bit) [J4]") : QStringLiteral(" (64-bit)"));
        QCOMPARE(w->windowTitle(), expected);
        QCOMPARE(Controller().J4Mode, j4);
    }

    void opensOnTheConnectionPage()
    {
        w = std::make_unique<TfmMain>();
        QCOMPARE(w->PageIndex(), -1);
        QVERIFY(w->Pages()->Count() >= 3);
        for (int i = 0; i < w->Pages()->Count(); ++i)
            QVERIFY(!w->Pages()->GetItem(i)->isVisible());
        page<TfmTCPParams>()->Search()->SetPort(freeUdpPort());
        w->show();
        QCOMPARE(w->PageIndex(), 0);
        QCOMPARE(indexOf<TfmConnectDevice>(), 0);
        QCOMPARE(Controller().CurrentPage, w->Pages()->GetItem(0));
        QCOMPARE(w->pnlTop->text(), QStringLiteral("Подключите устройство"));
        QVERIFY(w->Pages()->GetItem(0)->isVisible());
        QVERIFY(!w->btnPrev->isEnabled());
        QVERIFY(w->btnNext->isEnabled());
        QVERIFY(page<TfmConnectDevice>()->lblInfo->isHidden());
        QVERIFY(DriverExists());
        QVERIFY(Driver().OFDExchangeSuspended());
        QVERIFY(errors.isEmpty());
    }

    void versionGate_data()
    {
        QTest::addColumn<QList<int>>("version");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0.99.99.9999") << QList<int>{0, 99, 99, 9999} << false;
        QTest::newRow("0.0.0.1") << QList<int>{0, 0, 0, 1} << false;
        QTest::newRow("1.0.0.0") << QList<int>{1, 0, 0, 0} << true;
        QTest::newRow("1.0.1.0") << QList<int>{1, 0, 1, 0} << true;
    }
    void versionGate()
    {
        QFETCH(QList<int>, version);
        QFETCH(bool, accepted);
        CreateDriver(); // the driver as installed reports its version
        Driver().setProperty(Tambrel::Prop::DriverMajorVersion, version[0]);
        Driver().setProperty(Tambrel::Prop::DriverMinorVersion, version[1]);
        Driver().setProperty(Tambrel::Prop::DriverRelease, version[2]);
        Driver().setProperty(Tambrel::Prop::DriverBuild, version[3]);
        openWindow();
        TfmConnectDevice *start = page<TfmConnectDevice>();
        QCOMPARE(w->btnNext->isEnabled(), accepted);
        QCOMPARE(start->lblInfo->isHidden(), accepted);
        QVERIFY(w->btnMenu->isEnabled());
        if (accepted) {
            w->btnNext->click();
            QCOMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
            return;
        }
        QCOMPARE(start->lblInfo->text(),
                 QStringLiteral("Внимание! Установленная версия драйвера ФР меньше минимальной\r\n"
                                "Для корректной работы необходима версия не ниже 1.0.0.0"));
        Controller().Next(); // the disabled button is not pressed
        QCOMPARE(w->PageIndex(), 0);
        // Home on the start page enables the buttons again; the page still refuses to be left.
        w->btnHome->click();
        QVERIFY(w->btnNext->isEnabled());
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), 0);
        QCOMPARE(errors, QStringList{start->lblInfo->text()});
    }

    void missingDriverBlocksTheWizard()
    {
        Tambrel::TQuorin::setCreationFailure(QStringLiteral("Класс не зарегистрирован"));
        openWindow();
        TfmConnectDevice *start = page<TfmConnectDevice>();
        QVERIFY(!start->lblInfo->isHidden());
        QCOMPARE(start->lblInfo->text(),
                 QStringLiteral("Внимание! Не установлен драйвер ФР\r\nДля корректной работы установите драйвер "
                                "версии не ниже 1.0.0.0 и перезапустите приложение"));
        QVERIFY(!w->btnNext->isEnabled());
        QVERIFY(!w->btnMenu->isEnabled());
        QVERIFY(errors.isEmpty());

        // Home re-enables the buttons, but neither "Далее >" nor the settings reach a driver object.
        w->btnHome->click();
        QVERIFY(w->btnNext->isEnabled());
        QVERIFY(w->btnMenu->isEnabled());
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), 0);
        QCOMPARE(Controller().CurrentPage, w->Pages()->GetItem(0));
        w->btnMenu->click();
        QVERIFY(!DriverExists());
        QCOMPARE(errors, (QStringList{start->lblInfo->text(), "Класс не зарегистрирован"}));
    }

    void forwardAndBackThroughTheConnectionPages()
    {
        openWindow();
        TParamPage *start = w->Pages()->GetItem(0);

        w->btnNext->click();
        auto *portType = page<TfmSelectPortType>();
        QCOMPARE(Controller().CurrentPage, portType);
        QCOMPARE(portType->PrevPage, start);
        QCOMPARE(w->pnlTop->text(), QStringLiteral("Выберите тип подключения к ККТ"));
        QVERIFY(w->btnPrev->isEnabled());
        QCOMPARE(portType->listBox->currentRow(), 0);
        QCOMPARE(portType->listBox->item(1)->text(), QStringLiteral("TCP (Ethernet, WiFi, RNDIS)"));
        QCOMPARE(portType->edtSysAdminPassword->text(), QStringLiteral("30"));
        QCOMPARE(portType->edtSysAdminPassword->echoMode(), QLineEdit::Password);

        // The second item leads to the TCP page; the password becomes the operator password. The page lets
        // go of a register the driver was still connected to.
        portType->listBox->setCurrentRow(1);
        portType->edtSysAdminPassword->setText(QStringLiteral("29"));
        QCOMPARE(Driver().GetECRStatus(), 0);
        QVERIFY(Driver().Connected());
        w->btnNext->click();
        auto *tcp = page<TfmTCPParams>();
        QCOMPARE(Controller().CurrentPage, tcp);
        QVERIFY(!Driver().Connected());
        QCOMPARE(tcp->PrevPage, portType);
        QVERIFY(!Controller().IsComConnection);
        QCOMPARE(Driver().SysAdminPassword(), 29);
        QCOMPARE(Driver().Password(), 29);
        QCOMPARE(w->pnlTop->text(), QStringLiteral("Параметры подключения по TCP"));
        QVERIFY(!w->btnNext->isEnabled());
        QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));

        // Back along the path taken.
        w->btnPrev->click();
        QCOMPARE(Controller().CurrentPage, portType);
        QVERIFY(w->btnNext->isEnabled());
        w->btnPrev->click();
        QCOMPARE(Controller().CurrentPage, start);
        QCOMPARE(w->PageIndex(), 0);
        QVERIFY(!w->btnPrev->isEnabled());
        QVERIFY(errors.isEmpty());

        // The first item is the serial road.
        w->btnNext->click();
        portType->listBox->setCurrentRow(0);
        portType->Next();
        QVERIFY(Controller().IsComConnection);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmSearchDevice"));
    }

    void tcpConnectionCheck()
    {
        openWindow();
        goToTcpPage();
        auto *tcp = page<TfmTCPParams>();
        Driver().clearJournal();

        tcp->edtTCPPort->setText(QStringLiteral("1"));
        tcp->btnCheckConnection->click();
        QCOMPARE(tcp->lblInfo->text(), QStringLiteral("Нет связи с устройством"));
        QVERIFY(!w->btnNext->isEnabled());

        tcp->edtTCPPort->setText(QStringLiteral("7778"));
        tcp->btnCheckConnection->click();
        QCOMPARE(tcp->lblInfo->text(), QStringLiteral("Найдено устройство КАССА-Ф 01, Зав. номер: 0000000000012345\r\n"
                                                      "Для продолжения нажмите \"Далее\""));
        QCOMPARE(Controller().KKTName, QStringLiteral("КАССА-Ф 01"));
        QCOMPARE(Controller().KKTSN, QStringLiteral("0000000000012345"));
        QVERIFY(w->btnNext->isEnabled());

        const QList<Tambrel::JournalEntry> j = Driver().journal();
        QCOMPARE(j.last().method, QStringLiteral("Disconnect")); // every check ends disconnected
        const Tambrel::JournalEntry &status = j[j.size() - 3];
        QCOMPARE(status.method, QStringLiteral("GetECRStatus"));
        QCOMPARE(j[j.size() - 2].method, QStringLiteral("ReadSerialNumber"));
        // The connection settings, in their order, before the status query.
        QStringList writes;
        for (const auto &[name, value] : status.writes)
            writes << name + QLatin1Char('=') + value.toString();
        QCOMPARE(writes, (QStringList{"ConnectionType=6", "ProtocolType=0", "ComputerName=127.0.0.1",
                                      "UseIPAddress=false", "TCPPort=7778", "TCPConnectionTimeout=2000"}));

        // An empty address or port, or a port out of range, is refused with its field named and the caret
        // in it, before the driver is set to it.
        const struct
        {
            QString ip, port, message;
            QLineEdit *edit;
        } refused[] = {
            {QStringLiteral("127.0.0.1"), QString(), QStringLiteral("Введите значение \"Порт\"!"), tcp->edtTCPPort},
            {QStringLiteral("127.0.0.1"), QStringLiteral("70000"),
             QStringLiteral("Недопустимое значение \"Порт\": 70000 (допустимо от 1 до 65535)"), tcp->edtTCPPort},
            {QStringLiteral("127.0.0.1"), QStringLiteral("0"),
             QStringLiteral("Недопустимое значение \"Порт\": 0 (допустимо от 1 до 65535)"), tcp->edtTCPPort},
            {QString(), QStringLiteral("7778"), QStringLiteral("Введите значение \"IP адрес\"!"), tcp->edtIP},
        };
        for (const auto &r : refused) {
            errors.clear();
            Driver().clearJournal();
            tcp->edtIP->setText(r.ip);
            tcp->edtTCPPort->setText(r.port);
            tcp->btnCheckConnection->click();
            QCOMPARE(errors, QStringList{r.message});
            QVERIFY(Driver().journal().isEmpty());
            QCOMPARE(tcp->focusWidget(), r.edit);
        }
        tcp->edtIP->setText(QStringLiteral("127.0.0.1"));

        // A failing serial-number read shows the driver layer's message.
        errors.clear();
        tcp->edtTCPPort->setText(QStringLiteral("7778"));
        Driver().injectResult(Tambrel::Method::ReadSerialNumber, 0x4F);
        tcp->btnCheckConnection->click();
        QCOMPARE(errors, QStringList{"Ошибка 79, Неверный пароль"});
    }

    // "Далее >" goes on without a new check only to the address where the last check found a register: an
    // address or port changed since, or a last check that found nobody, is checked again, and a failing
    // check keeps the page with "Далее >" off.
    void nextChecksAnAddressNotFound_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("registerSilent");
        QTest::newRow("address changed") << "10.0.0.1" << "7778" << false;
        QTest::newRow("port changed") << "127.0.0.1" << "1" << false;
        QTest::newRow("register silent since") << "127.0.0.1" << "7778" << true;
    }
    void nextChecksAnAddressNotFound()
    {
        QFETCH(QString, ip);
        QFETCH(QString, port);
        QFETCH(bool, registerSilent);
        openWindow();
        goToTcpPage();
        auto *tcp = page<TfmTCPParams>();
        tcp->btnCheckConnection->click();
        QVERIFY(w->btnNext->isEnabled());

        tcp->edtIP->setText(ip);
        tcp->edtTCPPort->setText(port);
        if (registerSilent) {
            Driver().injectResult(Tambrel::Method::GetECRStatus, -1, -1);
            tcp->btnCheckConnection->click();
            QCOMPARE(tcp->lblInfo->text(), QStringLiteral("Нет связи с устройством"));
            QVERIFY(!w->btnNext->isEnabled());
        }
        Driver().clearJournal();
        QVERIFY_THROWS_EXCEPTION(tessarin::Exception, tcp->Next());
        QCOMPARE(Driver().journal().first().method, QStringLiteral("GetECRStatus"));
        QCOMPARE(Controller().CurrentPage, tcp);
        QVERIFY(!w->btnNext->isEnabled());
        Driver().clearFaults();
    }

    // A double click on a list item chooses it and goes on, like "Далее >"; so does one on an empty spot of
    // the page, with the row already chosen.
    void doubleClickGoesOn_data()
    {
        QTest::addColumn<bool>("onTheList");
        QTest::newRow("list item") << true;
        QTest::newRow("empty spot of the page") << false;
    }

    void doubleClickGoesOn()
    {
        QFETCH(bool, onTheList);
        openWindow();
        w->btnNext->click();
        auto *portType = page<TfmSelectPortType>();
        QListWidget *list = portType->listBox;
        if (onTheList) {
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            list->setCurrentRow(1);
            const QPoint at(portType->width() - 4, portType->height() - 4);
            QCOMPARE(portType->childAt(at), nullptr);
            QTest::mouseDClick(portType, Qt::LeftButton, {}, at);
        }
        QCOMPARE(Controller().CurrentPage, page<TfmTCPParams>());
        QCOMPARE(page<TfmTCPParams>()->PrevPage, portType);
        QVERIFY(!Controller().IsComConnection);
        QVERIFY(errors.isEmpty());
    }

    void badPasswordKeepsThePage()
    {
        openWindow();
        w->btnNext->click();
        auto *portType = page<TfmSelectPortType>();
        portType->edtSysAdminPassword->setText(QString());
        w->btnNext->click();
        QCOMPARE(Controller().CurrentPage, portType);
        QCOMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
        QCOMPARE(errors, QStringList{"Некорректное значение в поле \"Пароль системного администратора\""});
    }

    // A page whose Next names no class stays on screen and keeps the page it came from for "< Назад".
    void pageThatStaysKeepsItsPreviousPage()
    {
        openWindow();
        auto *lead = w->AddPage<TstLeadPage>();
        auto *stay = w->AddPage<TstStayPage>();
        Controller().CurrentPage = lead;
        w->ShowPage(lead->Index());

        w->btnNext->click();
        QCOMPARE(Controller().CurrentPage, stay);
        QCOMPARE(stay->PrevPage, lead);
        w->btnNext->click();
        w->btnNext->click();
        QCOMPARE(Controller().CurrentPage, stay);
        QCOMPARE(w->PageIndex(), stay->Index());
        QCOMPARE(stay->PrevPage, lead);
        w->btnPrev->click();
        QCOMPARE(Controller().CurrentPage, lead);
        QCOMPARE(w->pnlTop->text(), QStringLiteral("Ведущая"));
    }

    void unknownNextClassAndFailingNext()
    {
        openWindow();
        auto *odd = w->AddPage<TstOddPage>();
        Controller().CurrentPage = odd;
        w->ShowPage(odd->Index());

        // A failing Next: the message is shown and nothing of the navigation changes.
        odd->fail = true;
        const TPageClass before = Controller().NextPageClass;
        w->btnNext->click();
        QCOMPARE(errors, QStringList{"Неверное значение"});
        QCOMPARE(Controller().CurrentPage, odd);
        QCOMPARE(w->PageIndex(), odd->Index());
        QCOMPARE(Controller().NextPageClass, before);

        // A class no registered page is: the start page.
        odd->fail = false;
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), 0);
        QCOMPARE(Controller().CurrentPage, w->Pages()->GetItem(0));

        // Closing the window tells every page.
        w->close();
        QCOMPARE(odd->closed, 1);
    }

    void enterPressesNext()
    {
        openWindow();
        QTest::keyClick(w.get(), Qt::Key_Return);
        QTRY_COMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
        // Not while "Далее >" is disabled.
        Controller().EnableNext(false);
        QTest::keyClick(w.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::qWait(150);
        QCOMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());

        // A focused button takes Enter itself: on "< Назад" it goes back, not forward.
        Controller().EnableNext(true);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->btnPrev->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->btnPrev);
        QTest::keyClick(w->btnPrev, Qt::Key_Return);
        QTRY_COMPARE(w->PageIndex(), 0);
        QCOMPARE(Controller().CurrentPage, w->Pages()->GetItem(0));
    }

    // Enter goes forward from the start page and keeps doing so page after page: at every page show the
    // focus is where Enter means "Далее >", never on the settings, home or back button.
    void enterGoesForwardPageAfterPage()
    {
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{}; });
        openWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const auto enter = [] {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QVERIFY2(!takesEnter(focused), qPrintable(focused->objectName()));
            QTest::keyClick(focused, Qt::Key_Return);
        };
        enter();
        QTRY_COMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
        enter(); // the serial road
        QTRY_COMPARE(w->PageIndex(), indexOf<TfmSearchDevice>());
        QCOMPARE(QApplication::focusWidget(), page<TfmSearchDevice>()->lvDevices);
        enter(); // "Далее >" is off until a device is chosen: nothing happens
        QTest::qWait(100);
        QCOMPARE(w->PageIndex(), indexOf<TfmSearchDevice>());
        QVERIFY(errors.isEmpty());

        // Back on the start page with the mouse; Enter goes forward again.
        w->btnHome->click();
        QCOMPARE(w->PageIndex(), 0);
        enter();
        QTRY_COMPARE(w->PageIndex(), indexOf<TfmSelectPortType>());
        TSerialPorts::SetPortSource({});
    }

    // Going forward and back leaves the window's size alone.
    void windowKeepsItsSizeFromPageToPage()
    {
        openWindow();
        const QSize size = w->size();
        w->btnNext->click();
        QCOMPARE(w->size(), size);
        page<TfmSelectPortType>()->listBox->setCurrentRow(1);
        w->btnNext->click();
        QCOMPARE(w->size(), size);
        page<TfmTCPParams>()->btnCheckConnection->click();
        w->btnNext->click();
        QCOMPARE(w->PageIndex(), indexOf<TfmSelectWorkType>());
        QCOMPARE(w->size(), size);
        w->btnPrev->click();
        QCOMPARE(w->size(), size);
        QVERIFY(errors.isEmpty());
    }

    // The work selection's header shows the register's name and serial number whole, inside the page.
    void workSelectionHeaderShowsTheWholeSerial()
    {
        openWindow();
        goToTcpPage();
        page<TfmTCPParams>()->btnCheckConnection->click();
        w->btnNext->click();
        auto *works = page<TfmSelectWorkType>();
        QCOMPARE(Controller().CurrentPage, works);
        QCOMPARE(works->lblDevice->text(), QStringLiteral("КАССА-Ф 01, зав. номер 0000000000012345"));
        QTRY_VERIFY(textFits(works->lblDevice));
        QVERIFY(works->rect().contains(works->lblDevice->geometry()));
        QVERIFY(works->lblDevice->geometry().bottom() < works->listBox->geometry().top());

        // A longer name and serial number wrap, still whole and inside the page.
        Controller().KKTName = QStringLiteral("ПТК КАССА-Ф 02 ЮНИОН ТЕРМИНАЛ САМООБСЛУЖИВАНИЯ");
        Controller().KKTSN = QStringLiteral("00000000000123456789");
        w->btnPrev->click();
        Controller().CurrentPage = works;
        w->ShowPage(works->Index());
        QVERIFY(works->lblDevice->text().endsWith(QStringLiteral("00000000000123456789")));
        QTRY_VERIFY(textFits(works->lblDevice)); // once the page's layout has taken the new text
        QVERIFY(works->rect().contains(works->lblDevice->geometry()));
        QVERIFY(works->lblDevice->geometry().bottom() < works->listBox->geometry().top());
    }

    // The home and settings buttons show the program's own glyphs, whatever the desktop's theme has.
    void buttonsShowTheProgramsGlyphs()
    {
        openWindow();
        const auto same = [](const QIcon &icon, const QString &file) {
            const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            return !expected.isNull() && icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected;
        };
        QVERIFY(same(w->btnHome->icon(), QStringLiteral(":/orvelle/home.png")));
        QVERIFY(same(w->btnMenu->icon(), QStringLiteral(":/orvelle/settings.png")));
    }

    // The administrator password goes to the driver only: no settings file and no log line holds it.
    void adminPasswordIsNeitherStoredNorLogged()
    {
        QTemporaryDir logDir;
        tessarin::TLogFile &log = tessarin::GlobalLogger();
        log.SetFileName(logDir.filePath(QStringLiteral("orvelle.log")));
        log.SetEnabled(true);
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS0"), QString(), QString()}}; });
        openWindow();
        w->btnNext->click();
        auto *portType = page<TfmSelectPortType>();
        portType->edtSysAdminPassword->setText(QStringLiteral("29718"));
        w->btnNext->click(); // the serial road: the port list is logged
        QCOMPARE(w->PageIndex(), indexOf<TfmSearchDevice>());
        QCOMPARE(Driver().Password(), 29718);
        Driver().SaveParams();
        w->btnHome->click();
        w->close();
        w.reset();
        log.SetEnabled(false);
        TSerialPorts::SetPortSource({});

        QStringList files{log.FileName()};
        for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
            QDirIterator it(QStandardPaths::writableLocation(location), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
        }
        QVERIFY(QFile(log.FileName()).size() > 0);
        for (const QString &name : std::as_const(files)) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("29718"), qPrintable(name));
        }
    }

    // With English chosen, the wizard shows no Russian text of its own on any page built so far (the
    // register's model name is data).
    void englishInterfaceShowsNoRussian()
    {
        const TInterfaceLanguage english(QStringLiteral("EN"), QStringLiteral("orvelle"));
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{{QStringLiteral("ttyS0"), QString(), QString()}}; });
        openWindow();
        QStringList seen;
        const auto look = [&] {
            QTest::qWait(150); // the search page lists what it found
            for (QString text : visibleTexts(w.get()))
                seen << text.remove(QStringLiteral("КАССА-Ф 01"));
        };
        look(); // start page
        w->btnNext->click();
        look(); // connection kind
        w->btnNext->click();
        look(); // serial search
        w->btnPrev->click();
        page<TfmSelectPortType>()->listBox->setCurrentRow(1);
        w->btnNext->click();
        page<TfmTCPParams>()->btnCheckConnection->click();
        look(); // TCP page after a check
        w->btnNext->click();
        look(); // work selection
        TParamPage *status = w->Pages()->PageByClass(TPageClass("TFmCheckStatusBeforeRegistration"));
        Controller().CurrentPage = status;
        w->ShowPage(status->Index());
        look(); // status check
        TSerialPorts::SetPortSource({});
        QVERIFY(errors.isEmpty());
        QCOMPARE(w->btnNext->text(), QStringLiteral("Next >"));
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (const QString &text : std::as_const(seen))
            QVERIFY2(!text.contains(cyrillic), qPrintable(text));
    }

    // In either language every page fits the window at its opening size: a page wider than the site makes
    // the window grow, and the content of a page's scrolling panel is never wider than the panel (it would
    // be cut or scroll sideways).
    void pagesFitTheOpeningWidth_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << QStringLiteral("RU");
        QTest::newRow("English") << QStringLiteral("EN");
    }
    void pagesFitTheOpeningWidth()
    {
        QFETCH(QString, language);
        const TInterfaceLanguage interface(language, QStringLiteral("orvelle"));
        tessarin::TTestPrompts prompts;
        openWindow();
        CreateDriver();
        const QSize opening = w->size();
        int scrolling = 0;
        for (int i = 0; i < w->Pages()->Count(); ++i) {
            TParamPage *page = w->Pages()->GetItem(i);
            const QList<QScrollArea *> areas = page->findChildren<QScrollArea *>();
            if (areas.isEmpty())
                continue;
            Controller().CurrentPage = page;
            w->ShowPage(i);
            QCoreApplication::processEvents();
            for (QScrollArea *area : areas) {
                ++scrolling;
                QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
                         qPrintable(QStringLiteral("%1: %2 px too wide").arg(page->objectName()).arg(area->horizontalScrollBar()->maximum())));
            }
            QCOMPARE(w->size(), opening);
        }
        QVERIFY(scrolling >= 2); // the OFD page and the work-mode page
    }

    // The registration preview shows its 80 columns whole at the window's opening size, in either language:
    // no sideways scrolling for the last characters of a line.
    void registrationPreviewShowsItsLinesWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << QStringLiteral("RU");
        QTest::newRow("English") << QStringLiteral("EN");
    }
    void registrationPreviewShowsItsLinesWhole()
    {
        QFETCH(QString, language);
        const TInterfaceLanguage interface(language, QStringLiteral("orvelle"));
        tessarin::TTestPrompts prompts;
        openWindow();
        CreateDriver();
        const QSize opening = w->size();
        TRegParams &p = Controller().RegParams;
        p.FirstTime = false;
        p.FFD = 4;
        p.ReasonCode = 2;
        p.ReasonCodesEx = 0xFFFFFFFFu;
        p.Address = QStringLiteral("г. Москва, ул. Большая Дорогомиловская, д. 14, корп. 2"); // an 80-column line
        TParamPage *preview = w->Pages()->PageByClass(TPageClass("TfmFiscalizationBefore"));
        QVERIFY(preview);
        Controller().CurrentPage = preview;
        w->ShowPage(preview->Index());
        QCoreApplication::processEvents();
        auto *memo = preview->findChild<QPlainTextEdit *>(QStringLiteral("Memo"));
        QVERIFY(memo);
        int longest = 0;
        for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
            longest = qMax(longest, int(line.length()));
        QCOMPARE(longest, 80);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->size(), opening);
    }

    // While a step works on the register the window shows it: the busy cursor, and "Далее >", "< Назад",
    // home and the settings all off; when it ends, also by a failure, each is back as it was.
    void stepShowsItsWorkAndPutsTheButtonsBack_data()
    {
        QTest::addColumn<TNavigation>("before");
        QTest::newRow("start page, home off") << TNavigation{true, false, false, true}; // "< Назад" is off on the start page
        // Each button on in one row, off in the other, and never the same as the button beside it.
        QTest::newRow("next and home on") << TNavigation{true, false, true, false};
        QTest::newRow("back and settings on") << TNavigation{false, true, false, true};
    }
    void stepShowsItsWorkAndPutsTheButtonsBack()
    {
        QFETCH(TNavigation, before);
        openWindow();
        w->EnableNext(before.next);
        w->EnablePrev(before.prev);
        w->EnableHome(before.home);
        w->EnableSettings(before.settings);
        QCOMPARE(w->btnNext->isEnabled(), before.next);
        QCOMPARE(w->btnPrev->isEnabled(), before.prev);
        QCOMPARE(w->btnHome->isEnabled(), before.home);
        QCOMPARE(w->btnMenu->isEnabled(), before.settings);
        QCOMPARE(w->Navigation(), before);
        for (const bool fails : {false, true}) {
            TNavigation during{true, true, true, true};
            Qt::CursorShape cursor = Qt::ArrowCursor;
            QTimer::singleShot(50, w.get(), [&] {
                during = w->Navigation();
                if (const QCursor *busy = QGuiApplication::overrideCursor())
                    cursor = busy->shape();
            });
            bool failed = false;
            try {
                RunStep([fails] {
                    QThread::msleep(200);
                    if (fails)
                        throw tessarin::Exception(QStringLiteral("Ошибка 1"));
                });
            } catch (const tessarin::Exception &) {
                failed = true;
            }
            QCOMPARE(failed, fails);
            QCOMPARE(during, TNavigation{});
            QCOMPARE(cursor, Qt::BusyCursor);
            QCOMPARE(w->Navigation(), before);
            QVERIFY(!QGuiApplication::overrideCursor());
        }
    }

    void windowGrowsForALargerPage()
    {
        openWindow();
        const QSize before = w->size();
        const QSize site = w->pnlSite->size();
        w->AddPage<TstBigPage>();
        QCOMPARE(w->width(), 1200 + before.width() - site.width());
        QCOMPARE(w->height(), 900 + before.height() - site.height());
        const QSize grown = w->size();
        w->AddPage<TstStayPage>(); // a smaller page never shrinks it
        QCOMPARE(w->size(), grown);
    }

    // The window grows in the dimension a page needs, by what it needs, also page after page before it is
    // shown (as while the pages are created); it never shrinks.
    void windowGrowsByWhatEachPageNeeds_data()
    {
        QTest::addColumn<QList<QSize>>("extra"); // what each page added needs beyond the site at the start
        QTest::addColumn<QSize>("grown");        // how much the window grew in all
        QTest::newRow("wider") << QList<QSize>{{130, 0}} << QSize(130, 0);
        QTest::newRow("taller") << QList<QSize>{{0, 70}} << QSize(0, 70);
        QTest::newRow("wider, then wider and taller") << QList<QSize>{{130, 0}, {210, 40}} << QSize(210, 40);
        QTest::newRow("larger, then smaller") << QList<QSize>{{130, 70}, {50, 20}} << QSize(130, 70);
    }
    void windowGrowsByWhatEachPageNeeds()
    {
        QFETCH(QList<QSize>, extra);
        QFETCH(QSize, grown);
        w = std::make_unique<TfmMain>();
        const QSize before = w->size();
        const QSize site = w->pnlSite->size();
        for (const QSize &more : std::as_const(extra))
            w->AddPage(new TstSizedPage(site + more));
        QCOMPARE(w->size(), before + grown);
    }

    // Showing a page turns every navigation button on again ("< Назад" stays off on the start page) and
    // leaves that page alone on screen; an index outside the registry turns the buttons on and changes
    // nothing else.
    void showPageTurnsTheButtonsOnAndShowsOnePage_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("prev");
        QTest::newRow("another page") << QStringLiteral("another") << true;
        QTest::newRow("the page shown") << QStringLiteral("same") << false;
        QTest::newRow("before the first") << QStringLiteral("-1") << true;
        QTest::newRow("past the last") << QStringLiteral("count") << true;
    }
    void showPageTurnsTheButtonsOnAndShowsOnePage()
    {
        QFETCH(QString, target);
        QFETCH(bool, prev);
        openWindow();
        const int another = indexOf<TfmSelectPortType>();
        const int index = target == QLatin1String("another") ? another
            : target == QLatin1String("same")                ? 0
            : target == QLatin1String("-1")                  ? -1
                                                             : w->Pages()->Count();
        const int shown = target == QLatin1String("another") ? another : 0;
        w->SetNavigation(TNavigation{});
        w->ShowPage(index);
        QCOMPARE(w->PageIndex(), shown);
        QCOMPARE(w->pnlTop->text(), w->Pages()->GetItem(shown)->Caption());
        for (int i = 0; i < w->Pages()->Count(); ++i)
            QVERIFY2(w->Pages()->GetItem(i)->isVisible() == (i == shown), qPrintable(QString::number(i)));
        QCOMPARE(w->Navigation(), (TNavigation{true, prev, true, true}));
    }

    // Enter on a focused check box presses "Далее >" and leaves the box as it was; other keys, and Enter
    // with Ctrl, press nothing.
    void keysOnAFocusedCheckBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("nexts");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
    }
    void keysOnAFocusedCheckBox()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, nexts);
        openWindow();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *checks = w->AddPage<TstCheckPage>();
        Controller().CurrentPage = checks;
        w->ShowPage(checks->Index());
        QCOMPARE(QApplication::focusWidget(), checks->box);
        QTest::keyClick(checks->box, Qt::Key(key), modifiers);
        QTest::qWait(250); // a button pressed by Enter is released after a moment
        QCOMPARE(checks->nexts, nexts);
        QVERIFY(!checks->box->isChecked());
        QCOMPARE(w->PageIndex(), checks->Index());
        QVERIFY(errors.isEmpty());
    }

    // The settings button ends the connection, then opens the driver's own dialog (through the prompts).
    void settingsButtonDisconnectsThenOpensTheDriversDialog()
    {
        openWindow();
        tessarin::TTestPrompts prompts;
        Driver().clearJournal();
        w->btnMenu->click();
        QStringList calls;
        for (const Tambrel::JournalEntry &entry : Driver().journal())
            calls << entry.method;
        QCOMPARE(calls, (QStringList{"Disconnect", "ShowProperties"}));
        QCOMPARE(prompts.log, QStringList{"Dialog: fmQuorinProperties"});
        QVERIFY(errors.isEmpty());
    }

    void destroyingTheWindowFreesTheDriver()
    {
        openWindow();
        QVERIFY(DriverExists());
        w.reset();
        QVERIFY(!DriverExists());
        QCOMPARE(Controller().Host(), nullptr);
    }
};

QTEST_MAIN(TestMainWizard)
#include "tst_fmuMainWizard.moc"
