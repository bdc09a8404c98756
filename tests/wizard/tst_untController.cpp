// The wizard's frame: the page registry (ownership, order, lookup by class with "is"), the page-class
// references, the global controller's reset of the registration data and its forwarding to a host.
#include "Exceptions.h"
#include "ParamPage.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "untController.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace orvelle;

namespace orvelle {

class TstBasePage : public TParamPage
{
    Q_OBJECT
};

class TstFirstSubPage : public TstBasePage
{
    Q_OBJECT
};

class TstSecondSubPage : public TstBasePage
{
    Q_OBJECT
};

class TstOtherPage : public TParamPage
{
    Q_OBJECT
public:
    int closed = 0;
    void CloseEvent() override { ++closed; }
};

// Records its fills and shows, in order; a fill fails while told to.
class TstFillingPage : public TParamPage
{
    Q_OBJECT
public:
    explicit TstFillingPage(TFillScope scope) : FScope(scope) {}
    QStringList log;
    bool failFill = false;

protected:
    void FillPage() override
    {
        log << QStringLiteral("fill");
        if (failFill)
            throw tessarin::Exception(QStringLiteral("read failed"));
    }
    TFillScope FillScope() const override { return FScope; }
    void FormShow() override { log << QStringLiteral("show"); }

private:
    TFillScope FScope;
};

} // namespace orvelle

namespace {

// Records what the controller forwards.
class RecordingHost : public TWizardHost
{
public:
    QStringList calls;
    TParamPages *pages = nullptr;
    void Next() override { calls << QStringLiteral("Next"); }
    void Prev() override { calls << QStringLiteral("Prev"); }
    void Home() override { calls << QStringLiteral("Home"); }
    void EnableNext(bool v) override { calls << QStringLiteral("EnableNext %1").arg(v); }
    void EnablePrev(bool v) override { calls << QStringLiteral("EnablePrev %1").arg(v); }
    void EnableHome(bool v) override { calls << QStringLiteral("EnableHome %1").arg(v); }
    void EnableSettings(bool v) override { calls << QStringLiteral("EnableSettings %1").arg(v); }
    TParamPages *Pages() const override { return pages; }
    TNavigation Navigation() const override { return {}; }
    void SetNavigation(const TNavigation &) override { calls << QStringLiteral("SetNavigation"); }
};

} // namespace

class TestController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TestEnvironment::init(); }

    void registryOwnsPagesInOrderAndRenumbers()
    {
        auto *pages = new TParamPages;
        auto *a = new TstOtherPage;
        auto *b = new TstFirstSubPage;
        auto *c = new TstSecondSubPage;
        for (TParamPage *p : {static_cast<TParamPage *>(a), static_cast<TParamPage *>(b), static_cast<TParamPage *>(c)})
            p->SetOwner(pages);
        QCOMPARE(pages->Count(), 3);
        QCOMPARE(a->Index(), 0);
        QCOMPARE(c->Index(), 2);
        QCOMPARE(c->Owner(), pages);

        // Destroying a page takes it out of the registry; the pages after it move up.
        delete b;
        QCOMPARE(pages->Count(), 2);
        QCOMPARE(c->Index(), 1);

        // Moving a page to no registry.
        a->SetOwner(nullptr);
        QCOMPARE(a->Index(), -1);
        QCOMPARE(pages->Count(), 1);

        // Destroying the registry destroys the pages it still holds.
        QPointer<TParamPage> watched(c);
        delete pages;
        QVERIFY(watched.isNull());
        delete a;
    }

    void lookupByClassFollowsIs()
    {
        TParamPages pages;
        auto *other = new TstOtherPage;
        auto *second = new TstSecondSubPage;
        auto *first = new TstFirstSubPage;
        other->SetOwner(&pages);
        second->SetOwner(&pages);
        first->SetOwner(&pages);
        first->Tag = 7;
        other->Tag = 3;

        // The base class finds the first registered subclass page.
        QCOMPARE(pages.PageByClass(TPageClass::of<TstBasePage>()), second);
        QCOMPARE(pages.PageByClass(TPageClass::of<TstFirstSubPage>()), first);
        QCOMPARE(pages.PageByClass(TPageClass::of<TParamPage>()), other);
        // By name, with or without the namespace.
        QCOMPARE(pages.PageByClass(TPageClass("TstFirstSubPage")), first);
        QCOMPARE(pages.PageByClass(TPageClass("orvelle::TstFirstSubPage")), first);
        // A class no page has, and no class at all.
        QCOMPARE(pages.PageByClass(TPageClass("TfmNotBuiltYet")), nullptr);
        QCOMPARE(pages.PageIndexByClass(TPageClass()), -1);
        QCOMPARE(pages.PageIndexByTag(7), 2);
        QCOMPARE(pages.PageIndexByTag(3), 0); // the first page is looked at too
        QCOMPARE(pages.PageIndexByTag(0), 1); // the first of two pages with the tag
        QCOMPARE(pages.PageIndexByTag(8), -1);

        pages.CloseEvent();
        QCOMPARE(other->closed, 1);
    }

    void clearRegParamsResetsOnlyTheWorkData()
    {
        TRegParams &p = Controller().RegParams;
        p.INN = QStringLiteral("7700000000");
        p.RNM = QStringLiteral("0000000001008723");
        p.User = p.Cashier = p.Address = p.AutomatNumber = QStringLiteral("x");
        p.TaxOfficeURL = p.SenderEmail = p.PayPlace = QStringLiteral("x");
        p.OFDName = p.OFDUrl = p.OFDINN = p.OFDServer = p.CashierINN = QStringLiteral("x");
        p.TaxSystem = p.Agent = p.WorkMode = p.WorkModeEx = 1;
        p.ReasonCode = 2;
        p.FFD = 4;
        p.OFDPort = 7777;
        // Fields that carry over between works.
        p.FirstTime = true;
        p.NewFN = true;
        p.OFDEnabled = true;
        p.ServerKM = QStringLiteral("km.example.test");
        p.PortKM = 8888;
        p.ReasonCodesEx = 0x80000001u;
        p.KKTSerial = QStringLiteral("0000000000012345");
        p.DocNumber = 12;

        Controller().ClearRegParams();

        for (const QString *s : {&p.INN, &p.RNM, &p.User, &p.Cashier, &p.Address, &p.AutomatNumber, &p.TaxOfficeURL,
                                 &p.SenderEmail, &p.PayPlace, &p.OFDName, &p.OFDUrl, &p.OFDINN, &p.OFDServer,
                                 &p.CashierINN})
            QVERIFY(s->isEmpty());
        QCOMPARE(int(p.TaxSystem), 255);
        QCOMPARE(int(p.Agent), 255);
        QCOMPARE(int(p.WorkMode), 255);
        QCOMPARE(int(p.WorkModeEx), 255);
        QCOMPARE(p.ReasonCode, 255);
        QCOMPARE(p.FFD, 255);
        QCOMPARE(p.OFDPort, 0);
        QVERIFY(p.FirstTime && p.NewFN && p.OFDEnabled);
        QCOMPARE(p.ServerKM, QStringLiteral("km.example.test"));
        QCOMPARE(p.PortKM, 8888);
        QCOMPARE(p.ReasonCodesEx, 0x80000001u);
        QCOMPARE(p.KKTSerial, QStringLiteral("0000000000012345"));
        QCOMPARE(p.DocNumber, 12);
    }

    // A page fills its fields on its first show in a work, and afresh only in a new work (a page before any
    // work: once); every show sets it up after the fill. A fill that failed runs again on the next show.
    void pagesFillOncePerWork()
    {
        QStringList errors;
        const TErrorHandler previous = SetErrorHandler([&errors](const QString &m) { errors << m; });
        TstFillingPage ofWork(TParamPage::TFillScope::Work);
        TstFillingPage beforeWork(TParamPage::TFillScope::Program);
        const auto visit = [&] {
            for (TstFillingPage *page : {&ofWork, &beforeWork}) {
                page->show();
                page->hide();
            }
        };
        visit();
        visit();
        QCOMPARE(ofWork.log, (QStringList{"fill", "show", "show"}));
        Controller().ClearRegParams(); // a new work
        visit();
        QCOMPARE(ofWork.log, (QStringList{"fill", "show", "show", "fill", "show"}));
        QCOMPARE(beforeWork.log, (QStringList{"fill", "show", "show", "show"}));

        Controller().ClearRegParams();
        ofWork.log.clear();
        ofWork.failFill = true;
        visit();
        ofWork.failFill = false;
        visit();
        visit();
        QCOMPARE(ofWork.log, (QStringList{"fill", "show", "fill", "show", "show"}));
        QCOMPARE(errors, QStringList{"read failed"});
        SetErrorHandler(previous);
    }

    // Choosing the work going on again, for the same register, goes on with it and what was entered in it;
    // another work, another register, or a work carried out already starts a new one.
    void workGoesOnWhileTheChoiceStays_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("carriedOut"); // 0 none, 1 registered, 2 archive closed
        QTest::addColumn<bool>("newWork");
        QTest::newRow("the same") << 1 << "КАССА-Ф 01" << "0000000000012345" << "COM3" << 0 << false;
        QTest::newRow("another work") << 2 << "КАССА-Ф 01" << "0000000000012345" << "COM3" << 0 << true;
        QTest::newRow("another model") << 1 << "КАССА-Ф 02" << "0000000000012345" << "COM3" << 0 << true;
        QTest::newRow("another serial number") << 1 << "КАССА-Ф 01" << "0000000000012346" << "COM3" << 0 << true;
        QTest::newRow("another port") << 1 << "КАССА-Ф 01" << "0000000000012345" << "COM4" << 0 << true;
        QTest::newRow("registered") << 1 << "КАССА-Ф 01" << "0000000000012345" << "COM3" << 1 << true;
        QTest::newRow("archive closed") << 1 << "КАССА-Ф 01" << "0000000000012345" << "COM3" << 2 << true;
    }
    void workGoesOnWhileTheChoiceStays()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, place);
        QFETCH(int, carriedOut);
        QFETCH(bool, newWork);
        TController &c = Controller();
        c.EndWork();
        c.KKTName = QStringLiteral("КАССА-Ф 01");
        c.KKTSN = QStringLiteral("0000000000012345");
        c.DevicePlace = QStringLiteral("COM3");
        QVERIFY(c.ChooseWork(1)); // no work went on
        const int work = c.Work();
        c.RegParams.User = QStringLiteral("ООО \"Василек\"");
        c.RegistrationDone = carriedOut == 1;
        c.ArchiveClosed = carriedOut == 2;
        c.KKTName = name;
        c.KKTSN = serial;
        c.DevicePlace = place;
        QCOMPARE(c.ChooseWork(kind), newWork);
        QCOMPARE(c.Work() != work, newWork);
        QCOMPARE(c.RegParams.User.isEmpty(), newWork);
        QCOMPARE(c.RegistrationDone || c.ArchiveClosed, !newWork && carriedOut != 0);
        // Chosen again: it goes on.
        QVERIFY(!c.ChooseWork(kind));
    }

    // The serial number written on a first registration leaves the register the one of the work.
    void serialNumberWrittenKeepsTheWork()
    {
        TController &c = Controller();
        c.EndWork();
        c.KKTName = QStringLiteral("КАССА-Ф 01");
        c.KKTSN = QStringLiteral("0000000000000000");
        c.DevicePlace = QStringLiteral("COM1");
        QVERIFY(c.ChooseWork(0));
        c.SerialNumberWritten(QStringLiteral("0012003400005679"));
        QCOMPARE(c.KKTSN, QStringLiteral("0012003400005679"));
        QVERIFY(!c.ChooseWork(0));
        // Another register's number written does not make it the work's register.
        c.KKTSN = QStringLiteral("0000000000000000");
        c.DevicePlace = QStringLiteral("COM2");
        c.SerialNumberWritten(QStringLiteral("0012003400005680"));
        QVERIFY(c.ChooseWork(0));
    }

    void controllerForwardsToItsHost()
    {
        TController &c = Controller();
        QCOMPARE(&c, &Controller()); // one controller
        TWizardHost *previous = c.Host();

        // Without a host nothing happens.
        c.SetHost(nullptr);
        c.Next();
        c.EnableNext(false);
        QCOMPARE(c.FindPageByClass(TPageClass::of<TParamPage>()), nullptr);

        RecordingHost host;
        TParamPages pages;
        auto *page = new TstOtherPage;
        page->SetOwner(&pages);
        host.pages = &pages;
        c.SetHost(&host);
        c.Next();
        c.Prev();
        c.Home();
        c.EnableNext(false);
        c.EnablePrev(true);
        c.EnableHome(false);
        c.EnableSettings(true);
        QCOMPARE(host.calls, (QStringList{"Next", "Prev", "Home", "EnableNext 0", "EnablePrev 1", "EnableHome 0",
                                          "EnableSettings 1"}));
        QCOMPARE(c.FindPageByClass(TPageClass::of<TstOtherPage>()), page);
        c.SetHost(previous);
    }

    void handlerErrorsAreShownNotThrown()
    {
        QStringList shown;
        const TErrorHandler previous = SetErrorHandler([&](const QString &m) { shown << m; });
        QVERIFY(CallHandler([] {}));
        QVERIFY(!CallHandler([] { throw tessarin::Exception(QStringLiteral("Ошибка 1, текст")); }));
        QVERIFY(!CallHandler([] { throw Tambrel::ComponentError(QStringLiteral("Класс не зарегистрирован")); }));
        QVERIFY(!CallHandler([] { throw tessarin::EAbort(); })); // silent
        QVERIFY(!CallHandler([] { throw 42; }));                  // not an exception class: still shown
        QCOMPARE(shown, (QStringList{"Ошибка 1, текст", "Класс не зарегистрирован", "Неизвестная ошибка"}));
        SetErrorHandler(previous);
    }

    // Without a handler of its own, an error is a critical message box through the shell's prompts, so
    // that it answers headless too.
    void errorsGoThroughThePrompts()
    {
        const TErrorHandler previous = SetErrorHandler({});
        tessarin::TTestPrompts prompts;
        QVERIFY(!CallHandler([] { throw tessarin::Exception(QStringLiteral("Ошибка 2, текст")); }));
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().icon, QMessageBox::Critical);
        QCOMPARE(prompts.messages.first().text, QStringLiteral("Ошибка 2, текст"));
        SetErrorHandler(previous);
    }
};

QTEST_MAIN(TestController)
#include "tst_untController.moc"
