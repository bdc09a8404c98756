// The non-clearable sums page (short and extended forms, the total in fixed point, the listing of all
// types) and the authorization key page (write, rewrite, reset; the key is a secret).
#include "FormKit.h"
#include "PageTestSupport.h"
#include "fmuAuthKey.h"
#include "fmuNonClearableSumm.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Currency;
using Tambrel::Method;
using Tambrel::Sim::SimWorld;

class tst_fmuNonClearableSumm : public QObject
{
    Q_OBJECT

    std::shared_ptr<Tambrel::Sim::SimDevice> dev;

    // Distinct sums per type and payment: type t, payment p holds t*1000 + p + 0.01*p (0.1 + 0.2 style
    // fractions add up exactly only in fixed point).
    void fillSums()
    {
        for (int t = 0; t < 4; ++t) {
            dev->fn.nonClearable[t] = Currency::fromRaw((t + 1) * 111100);
            dev->fn.nonClearableCorrection[t] = Currency::fromRaw((t + 1) * 2200 + 1);
            for (int p = 0; p < 16; ++p)
                dev->fn.nonClearablePayments[t][p] = Currency::fromRaw(((t + 1) * 1000 + p) * 10000 + (p + 1) * 1000);
        }
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
        fillSums();
    }

    void shortForm()
    {
        TfmNonClearableSumm page;
        click(&page, "btnFNGetNonClearableSumm");
        click(&page, "btnFNGetNonClearableSumm"); // the second answer replaces the first
        QCOMPARE(memoLines(&page), (QStringList{"Приход: 11.11", "Возврат прихода: 22.22", "Расход: 33.33",
                                                "Возврат расхода: 44.44"}));
        // A refused request shows its code and no sums (not those of the answer before).
        Driver().injectResult(Method::FNGetNonClearableSumm, 0x33);
        StatusPanel panel;
        click(&page, "btnFNGetNonClearableSumm");
        QVERIFY(memoLines(&page).isEmpty());
        QCOMPARE(panel.result.left(4), QStringLiteral("(51)"));
    }

    void extendedForm_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("word");
        QTest::newRow("sale") << 0 << "Приход" << "прихода";
        QTest::newRow("sale return") << 1 << "Возврат прихода" << "возврата прихода";
        QTest::newRow("purchase") << 2 << "Расход" << "расхода";
        QTest::newRow("purchase return") << 3 << "Возврат расхода" << "возврата расхода";
    }
    // Each item of the list asks for the type it names.
    void extendedForm()
    {
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, word);
        TfmNonClearableSumm page;
        control<QComboBox>(&page, "cbCheckType")->setCurrentIndex(index);
        QCOMPARE(control<QComboBox>(&page, "cbCheckType")->currentText(), item);
        click(&page, "btnFNGetNonClearableSummEx");
        QCOMPARE(journalText(), QStringList{QStringLiteral("CheckType=%1 FNGetNonClearableSummEx").arg(index + 1)});
        const QStringList lines = memoLines(&page);
        QCOMPARE(lines.size(), 19);
        QCOMPARE(lines.first(), QStringLiteral("Необн. суммы %1:").arg(word));
        const int base = (index + 1) * 1000;
        // Every sum on its own line: sum p + 1 is base + p + 0.1 x (p + 1).
        for (int p = 0; p < 16; ++p) {
            const qint64 cents = (base + p) * 100 + (p + 1) * 10;
            QCOMPARE(lines.at(1 + p), QStringLiteral("%1: %2.%3")
                                          .arg(QStringLiteral("Summ%1").arg(p + 1).leftJustified(6))
                                          .arg(cents / 100)
                                          .arg(cents % 100, 2, 10, QLatin1Char('0')));
        }
        QCOMPARE(lines.at(1), QStringLiteral("Summ1 : %1.10").arg(base));
        QCOMPARE(lines.at(17), QString(25, '-'));
        // 16 x base + (0 + ... + 15) + 0.1 x (1 + ... + 16), exact to the hundredth.
        QCOMPARE(lines.at(18), QStringLiteral("Total : %1.60").arg(16 * base + 120 + 13));
    }

    void correctionForm()
    {
        TfmNonClearableSumm page;
        control<QComboBox>(&page, "cbCheckType")->setCurrentIndex(4);
        QCOMPARE(control<QComboBox>(&page, "cbCheckType")->currentText(), QStringLiteral("Коррекция"));
        click(&page, "btnFNGetNonClearableSummEx");
        click(&page, "btnFNGetNonClearableSummEx"); // the second answer replaces the first
        QCOMPARE(memoLines(&page), (QStringList{"Необн. суммы коррекции:", "Коррекция прихода         : 0.22",
                                                "Коррекция возврата прихода: 0.44", "Коррекция расхода         : 0.66",
                                                "Коррекция возврата расхода: 0.88"}));
    }

    // All types: 1 to 4 only, each block closed by hyphens; a failing type leaves the blocks before it.
    void allTypes()
    {
        TfmNonClearableSumm page;
        click(&page, "btnReadAllNonClearableSumm");
        QStringList lines = memoLines(&page);
        QCOMPARE(lines.size(), 4 * 20);
        QCOMPARE(lines.filter("Необн. суммы"), (QStringList{"Необн. суммы прихода:", "Необн. суммы возврата прихода:",
                                                           "Необн. суммы расхода:", "Необн. суммы возврата расхода:"}));
        QVERIFY(!lines.join('\n').contains("коррекции"));
        QCOMPARE(lines.last(), QString(25, '-'));
        QCOMPARE(journalText().last(), QStringLiteral("CheckType=4 FNGetNonClearableSummEx"));

        Driver().clearJournal();
        Driver().injectSequence(Method::FNGetNonClearableSummEx, {0, 0, 0x33});
        StatusPanel panel;
        click(&page, "btnReadAllNonClearableSumm");
        QCOMPARE(methods().size(), 3);
        QCOMPARE(memoLines(&page).size(), 2 * 20);
        QCOMPARE(panel.result.left(4), QStringLiteral("(51)"));
        QVERIFY(buttonsEnabled(&page));
    }

    // Reading all types lets the window's messages run between the reads (a slow register), and lists
    // what it lists at once.
    void allTypesLetMessagesRun()
    {
        TfmNonClearableSumm page;
        click(&page, "btnReadAllNonClearableSumm");
        const QStringList quick = memoLines(&page);
        Driver().clearJournal();
        StatusPanel panel;
        const QList<int> seen = callsWhenMessagesRan([&] { click(&page, "btnReadAllNonClearableSumm"); });
        QCOMPARE(methods().size(), 4);
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
        QCOMPARE(memoLines(&page), quick);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(buttonsEnabled(&page));
    }

    void authKey()
    {
        TfmAuthKey page;
        auto *edit = control<QLineEdit>(&page, "edtAuthKey");
        const QString key = "00112233445566778899AABBCCDDEEFF";
        StatusPanel panel;
        edit->setText(key);
        click(&page, "btnWriteAuthKey");
        QCOMPARE(journalText(), QStringList{"AuthKey=" + key + " WriteAuthKey"});
        QCOMPARE(dev->maintenance.auth.key, QByteArray::fromHex(key.toLatin1()));
        QCOMPARE(edit->text(), QString());

        // A second write is refused: the key stays in the edit, the panel shows the code.
        const QString other = "FFEEDDCCBBAA99887766554433221100";
        edit->setText(other);
        click(&page, "btnWriteAuthKey");
        QCOMPARE(panel.result.left(5), QStringLiteral("(115)"));
        QCOMPARE(edit->text(), other);
        click(&page, "btnRewriteAuthKey");
        QCOMPARE(edit->text(), QString());
        QCOMPARE(dev->maintenance.auth.key, QByteArray::fromHex(other.toLatin1()));
        // A short key is refused and kept.
        edit->setText("0011");
        click(&page, "btnRewriteAuthKey");
        QCOMPARE(edit->text(), QStringLiteral("0011"));
        click(&page, "btnResetAuthKey");
        QVERIFY(dev->maintenance.auth.key.isEmpty());
        QCOMPARE(methods().last(), QStringLiteral("ResetAuthKey"));
    }

    // The key never reaches the settings file.
    void authKeyNotInSettings()
    {
        TfmAuthKey page;
        QVERIFY(kit::IsSecret(control<QLineEdit>(&page, "edtAuthKey")));
        control<QLineEdit>(&page, "edtAuthKey")->setText("A1B2C3D4E5F60718293A4B5C6D7E8F90");
        QTemporaryDir dir;
        {
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            SaveControlParams("Page", &page, settings);
        }
        QFile file(dir.filePath("p.ini"));
        QVERIFY(!file.exists() || (file.open(QIODevice::ReadOnly) && !file.readAll().contains("A1B2C3")));
    }
};

QTEST_MAIN(tst_fmuNonClearableSumm)
#include "tst_fmuNonClearableSumm.moc"
