// Controls kept in the settings by name path, the settings key, and the input helpers and conversions.
#include "Exceptions.h"
#include "FormKit.h"
#include "RadioGroup.h"
#include "SecretStore.h"
#include "TestEnvironment.h"
#include "untPages.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <limits>

using namespace tessarin;
using Tambrel::Currency;

namespace {

// Creates a widget under the given parent and gives it the object name that the settings use as
// one part of a value name. The parent's child list owns the widget, so the Form's root deletes
// everything built this way.
template<class W>
W *Make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A form with every persisted kind, a read-only edit, a skipped panel, an unnamed panel and a tab widget.
struct Form
{
    // Held by value, so destroying a Form destroys the whole widget tree. A test that saves from
    // one Form and loads into another gets a fresh tree with the design-time values.
    QWidget root;
    QWidget *pnl;
    QSpinBox *spn;
    QDoubleSpinBox *dspn;
    QLineEdit *edt, *edtRO, *edtSkipped, *edtUnnamed, *edtTab;
    QPlainTextEdit *memo;
    QTextEdit *rich;
    QComboBox *cb;
    QCheckBox *chk;
    QRadioButton *rb1, *rb2;
    TRadioGroup *rg;
    QDateTimeEdit *dt;
    QTabWidget *tabs;

    // The spin boxes get a range of -1000 to 1000 so that -12 fits; by default a QSpinBox starts
    // at 0 and allows no negatives. The combo box has five items, so valid indexes are 0 to 4. rb1
    // starts checked so that a restore of rb2 has to move the check.
    Form()
    {
        root.setObjectName(QStringLiteral("fmTest"));
        pnl = Make<QWidget>(&root, "pnl");
        spn = Make<QSpinBox>(pnl, "spn");
        spn->setRange(-1000, 1000);
        dspn = Make<QDoubleSpinBox>(pnl, "dspn");
        dspn->setRange(-1000, 1000);
        edt = Make<QLineEdit>(pnl, "edt");
        edtRO = Make<QLineEdit>(pnl, "edtRO");
        edtRO->setReadOnly(true);
        memo = Make<QPlainTextEdit>(pnl, "memo");
        rich = Make<QTextEdit>(pnl, "rich");
        cb = Make<QComboBox>(pnl, "cb");
        cb->addItems({"a", "b", "c", "d", "e"});
        chk = Make<QCheckBox>(pnl, "chk");
        rb1 = Make<QRadioButton>(pnl, "rb1");
        rb2 = Make<QRadioButton>(pnl, "rb2");
        rb1->setChecked(true);
        rg = Make<TRadioGroup>(pnl, "rg");
        rg->SetItems({"x", "y", "z"});
        dt = Make<QDateTimeEdit>(pnl, "dt");
        // Built as a sibling of pnl, not inside it. Its exclusion shows that a NoSave mark covers
        // the children too: edtSkipped never appears among the saved keys.
        auto *skipped = Make<QWidget>(&root, "pnlSkip");
        kit::NoSave(skipped); // as pages mark what the settings leave alone
        edtSkipped = Make<QLineEdit>(skipped, "edtSkipped");
        // Has no object name, so its part of the path is empty and the edit below it is saved as
        // "fmTest..edtUnnamed".
        auto *unnamed = new QWidget(&root);
        edtUnnamed = Make<QLineEdit>(unnamed, "edtUnnamed");
        tabs = Make<QTabWidget>(&root, "PageControl");
        // The sheet is created without a parent and also has no name; addTab gives it to the tab
        // widget. The unnamed sheet is where the empty part in "fmTest.PageControl..edtTab" comes
        // from.
        auto *sheet = new QWidget;
        edtTab = Make<QLineEdit>(sheet, "edtTab");
        tabs->addTab(sheet, QStringLiteral("tab"));
    }

    // Gives each control a value that differs from its design value, so that a restore is visible.
    // The combo index 3 and the radio group index 2 are neither the first nor the last item.
    void Fill()
    {
        spn->setValue(-12);
        dspn->setValue(37.25);
        edt->setText(QStringLiteral("текст"));
        edtRO->setText(QStringLiteral("ro"));
        memo->setPlainText(QStringLiteral("строка 1\nстрока 2"));
        rich->setPlainText(QStringLiteral("rich"));
        cb->setCurrentIndex(3);
        chk->setChecked(true);
        // Both buttons share the parent pnl, so Qt's auto-exclusive radio buttons uncheck rb1.
        // That is why rb1 is saved as 0.
        rb2->setChecked(true);
        rg->SetItemIndex(2);
        dt->setDateTime(QDateTime(QDate(2026, 12, 13), QTime(14, 30, 15)));
        edtSkipped->setText(QStringLiteral("skip"));
        edtUnnamed->setText(QStringLiteral("unnamed"));
        edtTab->setText(QStringLiteral("tab"));
    }
};

} // namespace

// Each slot is one Qt Test case. init runs before every case, so each case starts with an empty
// settings file and an empty error list.
class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Recreated in every init on the same file in the temporary directory. It is cleared straight
    // away, because the file lives as long as the test object and would otherwise carry values
    // from one case into the next.
    std::unique_ptr<QSettings> settings;
    // Collects the messages that the error handler set in init receives, so a test can tell
    // whether an error was shown or propagated.
    QStringList errors;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        settings->clear();
        errors.clear();
        SetErrorHandler([this](const QString &m) { errors << m; });
    }

    // The name of each kept value is the form name, then every ancestor's object name, then the
    // control's own name, joined by dots. The read-only edit and everything under the skipped
    // panel are left out of the expected list.
    void valueNamesFollowTheParentChain()
    {
        Form f;
        f.Fill();
        SaveControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QStringList keys = settings->allKeys();
        keys.sort();
        QStringList expected{
            "fmTest.pnl.spn", "fmTest.pnl.dspn", "fmTest.pnl.edt", "fmTest.pnl.memo", "fmTest.pnl.rich", "fmTest.pnl.cb",
            "fmTest.pnl.chk", "fmTest.pnl.rb1", "fmTest.pnl.rb2", "fmTest.pnl.rg", "fmTest.pnl.dt",
            // a widget without a name adds an empty part; the tab widget's inner stack adds none
            "fmTest..edtUnnamed", "fmTest.PageControl..edtTab",
        };
        expected.sort();
        QCOMPARE(keys, expected);
        // Integer kinds are stored as numbers: the spin value as is, the combo and radio group as
        // indexes, and check boxes and radio buttons as 1 or 0.
        QCOMPARE(settings->value("fmTest.pnl.spn").toInt(), -12);
        QCOMPARE(settings->value("fmTest.pnl.cb").toInt(), 3);
        QCOMPARE(settings->value("fmTest.pnl.chk").toInt(), 1);
        QCOMPARE(settings->value("fmTest.pnl.rb1").toInt(), 0);
        QCOMPARE(settings->value("fmTest.pnl.rg").toInt(), 2);
        QCOMPARE(settings->value("fmTest.pnl.memo").toString(), QStringLiteral("строка 1\nстрока 2"));
        // Date and time as a day number from 1899-12-30.
        QCOMPARE(settings->value("fmTest.pnl.dt").toDouble(), 46369.0 + (14 * 3600 + 30 * 60 + 15) / 86400.0);
    }

    // The saving Form is destroyed in its own scope before g is built, so every value g shows must
    // come from the settings.
    void everyKindComesBack()
    {
        {
            Form f;
            f.Fill();
            SaveControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        }
        Form g;
        // The read-only and skipped edits get a text that the saved form never had. If the restore
        // wrote them, the compare at the end would fail.
        g.edtRO->setText(QStringLiteral("design"));
        g.edtSkipped->setText(QStringLiteral("design"));
        LoadControlParams(QStringLiteral("fmTest"), &g.root, *settings);
        QCOMPARE(g.spn->value(), -12);
        QCOMPARE(g.dspn->value(), 37.25);
        QCOMPARE(g.edt->text(), QStringLiteral("текст"));
        QCOMPARE(g.memo->toPlainText(), QStringLiteral("строка 1\nстрока 2"));
        QCOMPARE(g.rich->toPlainText(), QStringLiteral("rich"));
        QCOMPARE(g.cb->currentIndex(), 3);
        QVERIFY(g.chk->isChecked());
        QVERIFY(g.rb2->isChecked());
        QVERIFY(!g.rb1->isChecked());
        QCOMPARE(g.rg->ItemIndex(), 2);
        QCOMPARE(g.dt->dateTime(), QDateTime(QDate(2026, 12, 13), QTime(14, 30, 15)));
        QCOMPARE(g.edtUnnamed->text(), QStringLiteral("unnamed"));
        QCOMPARE(g.edtTab->text(), QStringLiteral("tab"));
        // Neither read-only nor skipped controls are touched.
        QCOMPARE(g.edtRO->text(), QStringLiteral("design"));
        QCOMPARE(g.edtSkipped->text(), QStringLiteral("design"));
    }

    // A secret goes to the secret store under its value name, never to the settings; a secret that an
    // earlier version left in the settings moves to the store at the next restore. Windows the form owns
    // (a file dialog) keep nothing in the form's settings.
    void secretsAndOwnedWindowsStayOutOfTheSettings()
    {
        // The in-memory store replaces the keyring for this test, so Read and Remove below act on
        // it directly.
        SecretStore::SetBackend(SecretStore::MemoryBackend());
        // Both the saving and the loading roots are built with this lambda, so the value name is
        // "fmTest.edtKey" each time. The file dialog is a child of root, yet the empty key list
        // after the save shows it writes nothing.
        auto make = [](QWidget &root) {
            root.setObjectName(QStringLiteral("fmTest"));
            QLineEdit *secret = kit::SecretEdit(&root, "edtKey");
            auto *dialog = new QFileDialog(&root);
            dialog->setObjectName(QStringLiteral("dlgSave"));
            return secret;
        };
        {
            QWidget root;
            make(root)->setText(QStringLiteral("314159"));
            SaveControlParams(QStringLiteral("fmTest"), &root, *settings);
        }
        // After saving a secret the settings hold no key at all: nothing from the secret edit and
        // nothing from the owned dialog.
        QCOMPARE(settings->allKeys(), QStringList());
        QCOMPARE(SecretStore::Read(QStringLiteral("fmTest.edtKey")), QStringLiteral("314159"));
        {
            QWidget root;
            QLineEdit *secret = make(root);
            LoadControlParams(QStringLiteral("fmTest"), &root, *settings);
            QCOMPARE(secret->text(), QStringLiteral("314159"));
            // A secret edit shows its restored text masked.
            QCOMPARE(secret->echoMode(), QLineEdit::Password);
        }
        // Left in the clear by an earlier version: read, moved to the store, gone from the settings.
        SecretStore::Remove(QStringLiteral("fmTest.edtKey"));
        settings->setValue(QStringLiteral("fmTest.edtKey"), QStringLiteral("271828"));
        {
            QWidget root;
            QLineEdit *secret = make(root);
            LoadControlParams(QStringLiteral("fmTest"), &root, *settings);
            QCOMPARE(secret->text(), QStringLiteral("271828"));
        }
        QVERIFY(!settings->contains(QStringLiteral("fmTest.edtKey")));
        QCOMPARE(SecretStore::Read(QStringLiteral("fmTest.edtKey")), QStringLiteral("271828"));
        // A field emptied by the user takes its secret out of the store.
        {
            QWidget root;
            // Saving an empty secret edit removes its entry. Read then reports no value rather
            // than an empty string.
            make(root)->clear();
            SaveControlParams(QStringLiteral("fmTest"), &root, *settings);
        }
        QCOMPARE(SecretStore::Read(QStringLiteral("fmTest.edtKey")), std::nullopt);
        // Without a keyring nothing is kept, and nothing lands in the settings either: a clear copy an
        // earlier version left goes at the next save.
        SecretStore::SetBackend(SecretStore::NoBackend());
        settings->setValue(QStringLiteral("fmTest.edtKey"), QStringLiteral("141421"));
        {
            QWidget root;
            QLineEdit *secret = make(root);
            LoadControlParams(QStringLiteral("fmTest"), &root, *settings);
            QCOMPARE(secret->text(), QStringLiteral("141421"));
            secret->setText(QStringLiteral("161803"));
            SaveControlParams(QStringLiteral("fmTest"), &root, *settings);
        }
        QCOMPARE(settings->allKeys(), QStringList());
    }

    // A date is kept as a day number; a date and time value (as another writer may store it) is taken as it
    // is; what is no date leaves the control alone.
    void dateTimeValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QDateTime>("shown");
        const QDateTime design(QDate(2020, 2, 3), QTime(4, 5, 6));
        // 46369 is the day of 2026-12-13 counted from 1899-12-30, and the fraction .5 is half a
        // day, so the time shown is noon.
        QTest::newRow("day number") << QVariant(46369.5) << QDateTime(QDate(2026, 12, 13), QTime(12, 0));
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2031, 7, 8), QTime(9, 10, 11)))
                                       << QDateTime(QDate(2031, 7, 8), QTime(9, 10, 11));
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << design;
        // Four million days is far past any date the control can show, so the value is dropped
        // like text.
        QTest::newRow("far out") << QVariant(4.0e6) << design;
    }
    void dateTimeValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(QDateTime, shown);
        Form f;
        f.dt->setDateTime(QDateTime(QDate(2020, 2, 3), QTime(4, 5, 6)));
        settings->setValue(QStringLiteral("fmTest.pnl.dt"), stored);
        LoadControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QCOMPARE(f.dt->dateTime(), shown);
    }

    // A number typed in the user's locale; a group separator, a text or an infinite value is refused.
    void strToFloat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // NaN marks a refused row, since a NaN expected value could never compare equal to a
        // result.
        QTest::addColumn<double>("value"); // NaN: refused
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("C: point") << "C" << " 12.5 " << 12.5;
        QTest::newRow("C: negative") << "C" << "-0.25" << -0.25;
        // In the C locale the comma is a group separator. The text is refused, not read as one
        // thousand.
        QTest::newRow("C: group separator") << "C" << "1,000" << refused;
        QTest::newRow("C: text") << "C" << "abc" << refused;
        // 1e999 overflows a double to infinity, and the conversion refuses that rather than
        // returning it.
        QTest::newRow("C: infinite") << "C" << "1e999" << refused;
        QTest::newRow("C: not a number") << "C" << "nan" << refused;
        QTest::newRow("ru: comma") << "ru_RU" << "12,5" << 12.5;
        // The group separator is built at run time. The row shows that ru_RU refuses group
        // separators just as C does.
        QTest::newRow("ru: group separator") << "ru_RU" << QString(QStringLiteral("1") + QChar(0xA0) + QStringLiteral("000")) << refused;
    }
    void strToFloat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        // Takes a copy of the default locale before it is changed. The scope guard puts it back
        // when the slot returns, including the early return of a failed QCOMPARE, so later cases
        // are not affected.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        if (std::isnan(value)) {
            QVERIFY_THROWS_EXCEPTION(Exception, StrToFloat(text));
        } else {
            QCOMPARE(StrToFloat(text), value);
        }
    }

    // Loading a combo index outside 0 to 4 selects item 0. A value that is not a number leaves the
    // index at 2, the one set before the load.
    void comboIndexOutOfRangeGivesTheFirstItem_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("7 of 5") << QVariant(7) << 0;
        QTest::newRow("-1") << QVariant(-1) << 0;
        QTest::newRow("4") << QVariant(4) << 4;
        QTest::newRow("unreadable keeps the current") << QVariant(QStringLiteral("abc")) << 2;
    }
    void comboIndexOutOfRangeGivesTheFirstItem()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        Form f;
        f.cb->setCurrentIndex(2);
        settings->setValue("fmTest.pnl.cb", stored);
        LoadControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QCOMPARE(f.cb->currentIndex(), index);
    }

    void longTextsAreCut()
    {
        Form f;
        // 5000 characters are more than the 4096 kept, so both values saved are cut to their first
        // 4096 characters.
        const QString text = QString(5000, QLatin1Char('m'));
        f.memo->setPlainText(text);
        // The edit's maximum length is set above 5000, so the edit holds the full text and any cut
        // seen comes from saving.
        f.edt->setMaxLength(32767);
        f.edt->setText(text);
        SaveControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QCOMPARE(settings->value("fmTest.pnl.memo").toString(), text.left(4096));
        QCOMPARE(settings->value("fmTest.pnl.edt").toString(), text.left(4096));
    }

    // A text value longer than any the program saves (a damaged or hand-made settings file) is loaded with
    // the same limit.
    void longTextsAreLoadedCut()
    {
        Form f;
        f.edt->setMaxLength(32767);
        // The two Cyrillic letters at the start check that the cut counts characters of any kind.
        // The million-character tail stands for a damaged file that no save could produce.
        const QString text = QStringLiteral("аб") + QString(1000000, QLatin1Char('m'));
        for (const char *name : {"fmTest.pnl.memo", "fmTest.pnl.rich", "fmTest.pnl.edt"})
            settings->setValue(QLatin1String(name), text);
        LoadControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QCOMPARE(f.memo->toPlainText(), text.left(4096));
        QCOMPARE(f.rich->toPlainText(), text.left(4096));
        QCOMPARE(f.edt->text(), text.left(4096));
    }

    // init left the settings empty, so every control has no value and keeps the value set here.
    void missingValuesLeaveControlsAlone()
    {
        Form f;
        f.edt->setText(QStringLiteral("design"));
        f.chk->setChecked(true);
        LoadControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        QCOMPARE(f.edt->text(), QStringLiteral("design"));
        QVERIFY(f.chk->isChecked());
    }

    // Each of the five watched controls changes value during the load (spn 0 to -12, edt empty to
    // text, cb 0 to 3, chk off to on, rg -1 to 2), so each handler fires exactly once. The
    // expected order is the order in which the controls were created in pnl.
    void restoreFiresChangeHandlers()
    {
        Form f;
        f.Fill();
        SaveControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        Form g;
        QStringList fired;
        QObject::connect(g.edt, &QLineEdit::textChanged, [&] { fired << "edt"; });
        QObject::connect(g.chk, &QCheckBox::toggled, [&] { fired << "chk"; });
        QObject::connect(g.cb, &QComboBox::currentIndexChanged, [&] { fired << "cb"; });
        QObject::connect(g.spn, &QSpinBox::valueChanged, [&] { fired << "spn"; });
        QObject::connect(g.rg, &TRadioGroup::ItemIndexChanged, [&] { fired << "rg"; });
        LoadControlParams(QStringLiteral("fmTest"), &g.root, *settings);
        QCOMPARE(fired, (QStringList{"spn", "edt", "cb", "chk", "rg"}));
    }

    // The rejection propagates out of LoadControlParams instead of reaching the error handler.
    // spn, created before edt, is already restored; cb, created after edt, keeps its design index
    // 0.
    void aRejectedValueEndsTheRestore()
    {
        Form f;
        f.Fill();
        SaveControlParams(QStringLiteral("fmTest"), &f.root, *settings);
        Form g;
        // The edit's change handler rejects the value; the controls after it are not restored.
        QObject::connect(g.edt, &QLineEdit::textChanged, &g.root, [] {
            // CallHandler behaves differently inside and outside a restore: inside one its
            // exception propagates, outside one the message goes to the error handler set in init.
            CallHandler([] { throw Exception(QStringLiteral("rejected")); });
        });
        try {
            LoadControlParams(QStringLiteral("fmTest"), &g.root, *settings);
            QFAIL("expected the handler's error");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("rejected"));
        }
        QCOMPARE(g.spn->value(), -12);   // before
        QCOMPARE(g.cb->currentIndex(), 0); // after
        QVERIFY(errors.isEmpty());
        // Outside a restore the same handler shows its error.
        g.edt->setText(QStringLiteral("x"));
        QCOMPARE(errors, QStringList{QStringLiteral("rejected")});
    }

    // A new group with items has no chosen item (-1). An index past the last item is clamped to
    // the last, so 5 with two items gives 1. -1 clears the choice.
    void radioGroupIndex()
    {
        TRadioGroup rg;
        rg.SetItems({"a", "b"});
        QCOMPARE(rg.ItemIndex(), -1);
        rg.SetItemIndex(1);
        QCOMPARE(rg.ItemIndex(), 1);
        rg.SetItemIndex(5);
        QCOMPARE(rg.ItemIndex(), 1);
        rg.SetItemIndex(-1);
        QCOMPARE(rg.ItemIndex(), -1);
    }

    // The chosen item: -1 for none, clamped to the items; each change signals the new index once, a
    // repeated value signals nothing; the items' captions in their order.
    void radioGroupItemIndex_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("signalled");
        QTest::newRow("none to the first") << -1 << 0 << 0 << QList<int>{0};
        QTest::newRow("first to the last") << 0 << 2 << 2 << QList<int>{2};
        QTest::newRow("beyond the last") << 0 << 7 << 2 << QList<int>{2};
        QTest::newRow("one beyond the last") << 1 << 3 << 2 << QList<int>{2};
        QTest::newRow("the same again") << 1 << 1 << 1 << QList<int>{};
        QTest::newRow("to none") << 1 << -1 << -1 << QList<int>{-1};
        QTest::newRow("below none") << 2 << -5 << -1 << QList<int>{-1};
        QTest::newRow("none again") << -1 << -1 << -1 << QList<int>{};
    }
    // Built with a title and three captions. Buttons are found through findChildren and their
    // captions compared in creation order.
    void radioGroupItemIndex()
    {
        QFETCH(int, start);
        QFETCH(int, value);
        QFETCH(int, index);
        QFETCH(QList<int>, signalled);
        TRadioGroup rg(QStringLiteral("Режим"), {"a", "b", "c"});
        QCOMPARE(rg.title(), QStringLiteral("Режим"));
        const auto buttons = rg.findChildren<QRadioButton *>();
        QStringList captions;
        for (QRadioButton *b : buttons)
            captions << b->text();
        QCOMPARE(captions, (QStringList{"a", "b", "c"}));
        rg.SetItemIndex(start);
        QCOMPARE(rg.ItemIndex(), start);
        QList<int> seen;
        // Connected only after the start index is set, so seen records just the signals from the
        // single SetItemIndex call being tested.
        QObject::connect(&rg, &TRadioGroup::ItemIndexChanged, [&seen](int i) { seen << i; });
        rg.SetItemIndex(value);
        QCOMPARE(rg.ItemIndex(), index);
        QCOMPARE(seen, signalled);
        // One item at most is checked.
        int checked = 0;
        for (QRadioButton *b : buttons)
            checked += b->isChecked() ? 1 : 0;
        // No button is checked when the index is -1; otherwise exactly one is.
        QCOMPARE(checked, index < 0 ? 0 : 1);
        // Choosing afterwards still leaves one item checked.
        rg.SetItemIndex(0);
        rg.SetItemIndex(1);
        checked = 0;
        for (QRadioButton *b : buttons)
            checked += b->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    // New items keep the chosen index when it still exists; a click chooses like SetItemIndex.
    void radioGroupItemsReplaced()
    {
        TRadioGroup rg(QStringLiteral("Режим"), {"a", "b", "c"});
        rg.SetItemIndex(1);
        // Changing the column layout does not change the chosen index.
        rg.SetColumns(2);
        QCOMPARE(rg.ItemIndex(), 1);
        // Index 1 still exists among two new items, so it stays. Only the two new buttons remain
        // as children.
        rg.SetItems({"x", "y"});
        QCOMPARE(rg.Count(), 2);
        QCOMPARE(rg.ItemIndex(), 1);
        QCOMPARE(rg.findChildren<QRadioButton *>().size(), 2);
        // With a single item, index 1 is gone, so the group falls back to none. It does not clamp
        // to 0 here, unlike SetItemIndex.
        rg.SetItems({"z"});
        QCOMPARE(rg.ItemIndex(), -1);
        rg.SetItemIndex(0);
        rg.SetItems({"u", "v"});
        QCOMPARE(rg.ItemIndex(), 0);
        QList<int> seen;
        QObject::connect(&rg, &TRadioGroup::ItemIndexChanged, [&seen](int i) { seen << i; });
        // The last of the two buttons is index 1. A real click goes through the same path as
        // SetItemIndex and signals once.
        rg.findChildren<QRadioButton *>().last()->click();
        QCOMPARE(rg.ItemIndex(), 1);
        QCOMPARE(seen, QList<int>{1});
    }

    // ParamsKeyExists turns true only once a value is written and synced. On systems other than
    // Windows the key is a native-format file at the fixed path below, and that file is created by
    // the sync.
    void paramsKeyIsTheUsersNativeFile()
    {
        auto key = OpenParamsKey();
        key->clear();
        QVERIFY(!ParamsKeyExists(*key));
        key->setValue(QStringLiteral("PageIndex"), 3);
        key->sync();
        QVERIFY(ParamsKeyExists(*key));
#ifndef Q_OS_WIN
        const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             + QStringLiteral("/Vendra/Tests/Halvek/U2/Param.conf");
        QCOMPARE(key->fileName(), file);
        QVERIFY(QFile::exists(file));
#endif
        // Removes the value so that later runs start with a key that does not exist.
        key->clear();
    }

    void getSumm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // Every accepted raw value is a multiple of 100, because amounts round to two decimals on
        // a scale of 10000. So -1 can never be a real result and is free to mark a refusal.
        QTest::addColumn<qint64>("raw"); // -1 for refused
        struct Case
        {
            const char *tag;
            QString text;
            qint64 raw;
        };
        // Example: "1 234,567" drops the blank, reads 1234.567 and rounds half away from zero to
        // 1234.57, giving raw 12345700. Likewise "-0,005" becomes -0.01, giving -100.
        const QList<Case> cases = {
            {"blanks and comma", QStringLiteral("1 234,567"), 12345700},
            {"half up", QStringLiteral("0,005"), 100},
            {"negative half", QStringLiteral("-0,005"), -100},
            {"point", QStringLiteral("12.3"), 123000},
            // Rounded on the decimal digits, not on the nearest binary value (1.00499.., 2.67499..).
            {"1,005", QStringLiteral("1,005"), 10100},
            {"2.675", QStringLiteral("2.675"), 26800},
            {"-2,675", QStringLiteral("-2,675"), -26800},
            {"12,345", QStringLiteral("12,345"), 123500},
            {"below half", QStringLiteral("1,0049"), 10000},
            {"exponent", QStringLiteral("1,5e3"), 15000000},
            {"negative exponent", QStringLiteral("5e-3"), 100},
            {"zero with a large exponent", QStringLiteral("0e999999"), 0},
            {"sign and bare fraction", QStringLiteral("+,25"), 2500},
            {"bare point at the end", QStringLiteral("7."), 70000},
            // The limit holds either way, on the exact value before rounding.
            {"limit", QStringLiteral("10995116277"), 109951162770000},
            {"negative limit", QStringLiteral("-10 995 116 277"), -109951162770000},
            {"rounded up to the limit", QStringLiteral("10995116276,996"), 109951162770000},
            {"above limit", QStringLiteral("10995116277,01"), -1},
            {"above limit before rounding", QStringLiteral("10995116277,004"), -1},
            {"below negative limit before rounding", QStringLiteral("-10995116277,004"), -1},
            {"below negative limit", QStringLiteral("-10995116278"), -1},
            {"far below", QStringLiteral("-1e300"), -1},
            {"empty", QString(), -1},
            {"letters", QStringLiteral("12a"), -1},
            {"two points", QStringLiteral("1.2.3"), -1},
            {"sign only", QStringLiteral("-"), -1},
            {"point only", QStringLiteral(","), -1},
            {"exponent without digits", QStringLiteral("1e"), -1},
            {"nan", QStringLiteral("nan"), -1},
            {"inf", QStringLiteral("-inf"), -1},
            {"NUL inside", QString::fromUtf16(u"12\u0000 99", 6), -1},
            {"line feed after", QStringLiteral("12\n"), -1},
            {"tab before", QStringLiteral("\t12"), -1},
        };
        // The separators are "," and "." whatever the user's locale.
        for (const char *locale : {"C", "ru_RU"})
            for (const Case &c : cases)
                QTest::addRow("%s: %s", locale, c.tag) << QString::fromLatin1(locale) << c.text << c.raw;
    }
    void getSumm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(qint64, raw);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        // A valid row compares the amount's raw value and returns. A refused row must throw an
        // Exception whose message names the field.
        if (raw != -1) {
            QCOMPARE(GetSumm(text, QStringLiteral("Сумма")).raw(), raw);
            return;
        }
        try {
            GetSumm(text, QStringLiteral("Сумма"));
            QFAIL("expected a refusal");
        } catch (const Exception &e) {
            // The message puts the field name in quotes after a CR LF. The CheckIntStr message
            // below uses a plain space there instead.
            QCOMPARE(e.message(), QStringLiteral("Некорректное значение в поле\r\n\"Сумма\""));
        }
    }

    void checkIntStrAndStrToInt()
    {
        // 1024 characters is the longest text accepted. 1025 is refused with the field named in
        // the message, even though every character is a digit.
        CheckIntStr(QString(1024, QLatin1Char('1')), QStringLiteral("Password"));
        try {
            CheckIntStr(QString(1025, QLatin1Char('1')), QStringLiteral("Password"));
            QFAIL("expected a refusal");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Некорректное значение в поле \"Password\""));
        }
        QCOMPARE(StrToInt(QStringLiteral("-15")), -15);
        // A leading space is accepted here, while the tab and other control characters in the next
        // test are refused.
        QCOMPARE(StrToInt(QStringLiteral(" 7")), 7);
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt(QString()));
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt(QStringLiteral("1.5")));
        // 99999999999 is beyond the 32-bit int range (largest 2147483647), so StrToInt refuses it.
        // StrToInt64 accepts its negative.
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt(QStringLiteral("99999999999")));
        QCOMPARE(StrToInt64(QStringLiteral("-99999999999")), Q_INT64_C(-99999999999));
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt64(QStringLiteral("1.5")));
    }

    void integerTextWithAControlCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        // The explicit lengths keep the NUL and the text after it inside the QString. Without the
        // length the text would end at the NUL.
        QTest::newRow("NUL inside") << QString::fromUtf16(u"12\u0000 99", 6);
        QTest::newRow("NUL at the end") << QString::fromUtf16(u"12\u0000", 3);
        QTest::newRow("line feed after") << QStringLiteral("12\n");
        QTest::newRow("tab before") << QStringLiteral("\t12");
        QTest::newRow("carriage return") << QStringLiteral("1\r2");
        QTest::newRow("DEL") << QStringLiteral("12\x7F");
        QTest::newRow("C1 control") << QString::fromUtf16(u"\u008512", 3);
    }
    // Each text must be refused both by StrToInt and by CheckIntStr, with the same message as for
    // an overlong text.
    void integerTextWithAControlCharacterIsRefused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(Exception, StrToInt(text));
        try {
            CheckIntStr(text, QStringLiteral("Password"));
            QFAIL("expected a refusal");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Некорректное значение в поле \"Password\""));
        }
    }

    void conversions()
    {
        // With true, each byte becomes two uppercase hex digits followed by a space, including
        // after the last byte; with false the digits are joined with nothing between them.
        QCOMPARE(StrToHex(QByteArray("\x01\xAB", 2), true), QByteArray("01 AB "));
        QCOMPARE(StrToHex(QByteArray("\x01\xAB", 2), false), QByteArray("01AB"));
        // The expected port and byte pairs are pinned as the test states them. Decoding 0 gives
        // 48, so encoding is not undone for every port.
        QCOMPARE(EncodeTCPPort(12345), quint8(0x39));
        QCOMPARE(DecodeTCPPort(0x39), quint16(12345));
        QCOMPARE(EncodeTCPPort(4000), quint8(0));
        QCOMPARE(DecodeTCPPort(0), quint16(48));
        // "Привет" in code page 866, a box-drawing byte, and the special letters and signs.
        QCOMPARE(Str866To1251(QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2\xB3", 7)), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2?", 7));
        QCOMPARE(Str866To1251(QByteArray("\xF0\xF1\xFC\xF8\xFA\xFF\xF9\xFB\xFE", 9)),
                 QByteArray("\xA8\xB8\xB9\xB0\xB7\xA0???", 9));
        // Bit index 33 is not taken literally: 2 reads as set and 1 as not, as bit 1 would.
        QCOMPARE(GetBitStr(0x80000000LL, 31), QStringLiteral("[да]"));
        QCOMPARE(GetBitStr(2, 33), QStringLiteral("[да]"));
        QCOMPARE(GetBitStr(1, 33), QStringLiteral("[нет]"));
        // An empty tax number and an empty serial number give fixed placeholder texts, while a
        // non-empty registration number comes back unchanged.
        QCOMPARE(GetINN(QString()), QStringLiteral("не задан"));
        QCOMPARE(GetRNM(QStringLiteral("123")), QStringLiteral("123"));
        QCOMPARE(GetSerialNumber(QString()), QStringLiteral("не введен"));
    }
};

// Creates the application object that the widgets need and runs every slot of TestSettings. The
// moc include after it is needed because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
