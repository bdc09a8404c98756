// Language choice in locale.ini (read once, cached), the per-user data folder, the yes/no texts, and the
// catalogues and the locale chosen by the stored language.
#include "DriverTypes.h"
#include "Exceptions.h"
#include "InterfaceLanguage.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tessarin;

// Each test starts with an empty temporary home and no cached language, so every GetLanguage call
// in a test reads whatever locale.ini that test wrote, or finds none.
class tst_LangUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void userFolderIsCreated();
    void readLanguage_data();
    void readLanguage();
    void setLanguageKeepsCachedValue();
    void setLanguageWriteFailureIsReported();
    void yesNo();
    void englishCatalogue();
    void interfaceLocale_data();
    void interfaceLocale();
    void languageSetsLocaleAndQtTexts_data();
    void languageSetsLocaleAndQtTexts();

private:
    void writeIni(const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_home;
};

void tst_LangUtils::init()
{
    // Assigning a new QTemporaryDir destroys the previous test's directory, so no locale.ini
    // carries over between tests.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // A new user account: the data folder itself does not exist yet.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("share"))));
    // The reset must come after XDG_DATA_HOME changes; otherwise a language cached under an
    // earlier test's home would be returned without reading the new folder.
    ResetLanguageCache();
}

void tst_LangUtils::cleanup()
{
    // Leaves no cached value behind for whatever runs after the last test.
    ResetLanguageCache();
}

void tst_LangUtils::writeIni(const QByteArray &content)
{
    QFile f(GetLanguageParamsFileName());
    // The open succeeds only if the data folder already exists, so this relies on the folder being
    // created on the way to the file name.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void tst_LangUtils::userFolderIsCreated()
{
    const QString expected = m_home->filePath(QStringLiteral("share/KORVANA/Quorin"));
    QVERIFY(!QFileInfo::exists(expected));
    // Asking for the path creates the folder as a side effect; the check before this call and the
    // one after it prove that.
    QCOMPARE(GetUserKorvanaPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(GetLanguageParamsFileName(), expected + QStringLiteral("/locale.ini"));
}

void tst_LangUtils::readLanguage_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("language");
    // Only the exact upper-case value EN in section Locale, key Lang, selects English; a missing
    // file, lower case, another language, a wrong key or section, or unreadable content all give
    // RU.
    QTest::newRow("no file") << false << QByteArray() << "RU";
    QTest::newRow("EN") << true << QByteArray("[Locale]\nLang=EN\n") << "EN";
    QTest::newRow("RU") << true << QByteArray("[Locale]\nLang=RU\n") << "RU";
    QTest::newRow("lower-case en") << true << QByteArray("[Locale]\nLang=en\n") << "RU";
    QTest::newRow("other language") << true << QByteArray("[Locale]\nLang=DE\n") << "RU";
    QTest::newRow("no key") << true << QByteArray("[Locale]\nOther=EN\n") << "RU";
    QTest::newRow("other section") << true << QByteArray("[Other]\nLang=EN\n") << "RU";
    // The explicit length keeps the leading zero byte from ending the data at once.
    QTest::newRow("not an ini file") << true << QByteArray("\x00\xff garbage [[[", 15) << "RU";
}

void tst_LangUtils::readLanguage()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, language);
    // With no file written, GetLanguage has nothing to read and must fall back to RU.
    if (fileExists)
        writeIni(content);
    QCOMPARE(GetLanguage(), language);
}

void tst_LangUtils::setLanguageKeepsCachedValue()
{
    QCOMPARE(GetLanguage(), QStringLiteral("RU"));
    SetLanguage(QStringLiteral("EN"));
    // SetLanguage writes the file but does not touch the value cached by the first GetLanguage.
    QCOMPARE(GetLanguage(), QStringLiteral("RU")); // until the program starts again
    // Reading the INI directly checks the write without going through the cache.
    QSettings ini(GetLanguageParamsFileName(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Locale/Lang")).toString(), QStringLiteral("EN"));

    ResetLanguageCache(); // a new start
    QCOMPARE(GetLanguage(), QStringLiteral("EN"));
    SetLanguage(QStringLiteral("RU"));
    QCOMPARE(GetLanguage(), QStringLiteral("EN"));
    ResetLanguageCache();
    QCOMPARE(GetLanguage(), QStringLiteral("RU"));
}

void tst_LangUtils::setLanguageWriteFailureIsReported()
{
    // Something that is not a file stands where locale.ini belongs.
    QVERIFY(QDir().mkpath(GetLanguageParamsFileName()));
    QVERIFY_THROWS_EXCEPTION(Exception, SetLanguage(QStringLiteral("EN")));
    QCOMPARE(GetLanguage(), QStringLiteral("RU"));
}

void tst_LangUtils::yesNo()
{
    // Without a TInterfaceLanguage object, the Russian catalogue is in use.
    QCOMPARE(BoolToYesNo(true), QStringLiteral("[да]"));
    QCOMPARE(BoolToYesNo(false), QStringLiteral("[нет]"));
}

void tst_LangUtils::englishCatalogue()
{
    {
        // The catalogues are English only while this object lives; its destruction at the closing
        // brace restores Russian, which the check after the block confirms.
        const TInterfaceLanguage english(QStringLiteral("EN"));
        QCOMPARE(BoolToYesNo(true), QStringLiteral("[yes]"));
        QCOMPARE(GetRes("Ошибка создания объекта драйвера: "), QStringLiteral("Driver object creation error: "));
        QCOMPARE(FNFindDocumentTypeToStr(41), QStringLiteral("Correction strict reporting form"));
        // The fiscal storage's error texts stay as they are.
        QCOMPARE(GetFNErrorDescription(3), QStringLiteral("Отказ ФН"));
    }
    QCOMPARE(BoolToYesNo(true), QStringLiteral("[да]"));
}

void tst_LangUtils::interfaceLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("date"); // 14 December 2026 as a short date
    // The user's own forms where they are of the interface language, else the language's usual ones.
    QTest::newRow("RU, no locale of the user's") << "RU" << "C" << "14.12.2026";
    QTest::newRow("RU, English user") << "RU" << "en_US" << "14.12.2026";
    QTest::newRow("EN, no locale of the user's") << "EN" << "C" << "14/12/2026";
    QTest::newRow("EN, Russian user") << "EN" << "ru_RU" << "14/12/2026";
    QTest::newRow("EN, American user") << "EN" << "en_US" << "12/14/26";
}

void tst_LangUtils::interfaceLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, system);
    QFETCH(QString, date);
    // The second argument is the user's locale, standing in for the system one.
    QCOMPARE(InterfaceLocale(language, QLocale(system)).toString(QDate(2026, 12, 14), QLocale::ShortFormat), date);
}

// The stored language sets the program's locale (dates, numbers) and Qt's own texts (dialog buttons, the
// file dialog) at start; both go back with the catalogues.
void tst_LangUtils::languageSetsLocaleAndQtTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale::Language>("localeLanguage");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("yes"); // a text of the program's own
    QTest::newRow("RU") << "RU" << QLocale::Russian << "Отмена" << "Перейти к:" << "[да]";
    QTest::newRow("EN") << "EN" << QLocale::English << "Cancel" << "Look in:" << "[yes]";
}

void tst_LangUtils::languageSetsLocaleAndQtTexts()
{
    QFETCH(QString, language);
    QFETCH(QLocale::Language, localeLanguage);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    QFETCH(QString, yes);
    // The default locale from before the scope is kept so the test can check it is restored
    // afterwards.
    const QLocale before;
    {
        const TInterfaceLanguage interface(language);
        // With one argument, InterfaceLocale must give the same locale that TInterfaceLanguage
        // installed as the default.
        QCOMPARE(QLocale(), InterfaceLocale(language));
        QCOMPARE(QLocale().language(), localeLanguage);
        // Translating in Qt's own contexts shows whether Qt's translations were loaded for the
        // language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        QCOMPARE(BoolToYesNo(true), yes);
    }
    QCOMPARE(QLocale(), before);
    // Even after the RU row, the untranslated source text returns, so Qt's Russian translations
    // are removed as well.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_LangUtils)
#include "tst_LangUtils.moc"
