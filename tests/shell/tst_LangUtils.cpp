// Language choice in locale.ini (read once, cached), the per-user data folder, the yes/no texts, and the
// English catalogue chosen by the stored language.
#include "DriverTypes.h"
#include "Exceptions.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace tessarin;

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

private:
    void writeIni(const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_home;
};

void tst_LangUtils::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // A new user account: the data folder itself does not exist yet.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("share"))));
    ResetLanguageCache();
}

void tst_LangUtils::cleanup()
{
    ResetLanguageCache();
}

void tst_LangUtils::writeIni(const QByteArray &content)
{
    QFile f(GetLanguageParamsFileName());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void tst_LangUtils::userFolderIsCreated()
{
    const QString expected = m_home->filePath(QStringLiteral("share/KORVANA/Quorin"));
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(GetUserKorvanaPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(GetLanguageParamsFileName(), expected + QStringLiteral("/locale.ini"));
}

void tst_LangUtils::readLanguage_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("language");
    QTest::newRow("no file") << false << QByteArray() << "RU";
    QTest::newRow("EN") << true << QByteArray("[Locale]\nLang=EN\n") << "EN";
    QTest::newRow("RU") << true << QByteArray("[Locale]\nLang=RU\n") << "RU";
    QTest::newRow("lower-case en") << true << QByteArray("[Locale]\nLang=en\n") << "RU";
    QTest::newRow("other language") << true << QByteArray("[Locale]\nLang=DE\n") << "RU";
    QTest::newRow("no key") << true << QByteArray("[Locale]\nOther=EN\n") << "RU";
    QTest::newRow("other section") << true << QByteArray("[Other]\nLang=EN\n") << "RU";
    QTest::newRow("not an ini file") << true << QByteArray("\x00\xff garbage [[[", 15) << "RU";
}

void tst_LangUtils::readLanguage()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, content);
    QFETCH(QString, language);
    if (fileExists)
        writeIni(content);
    QCOMPARE(GetLanguage(), language);
}

void tst_LangUtils::setLanguageKeepsCachedValue()
{
    QCOMPARE(GetLanguage(), QStringLiteral("RU"));
    SetLanguage(QStringLiteral("EN"));
    QCOMPARE(GetLanguage(), QStringLiteral("RU")); // until the program starts again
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
    QCOMPARE(BoolToYesNo(true), QStringLiteral("[да]"));
    QCOMPARE(BoolToYesNo(false), QStringLiteral("[нет]"));
}

void tst_LangUtils::englishCatalogue()
{
    SetLanguage(QStringLiteral("EN"));
    ResetLanguageCache();
    InstallTranslations(*QCoreApplication::instance());
    const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
    QVERIFY(!translators.isEmpty());

    QCOMPARE(BoolToYesNo(true), QStringLiteral("[yes]"));
    QCOMPARE(GetRes("Ошибка создания объекта драйвера: "), QStringLiteral("Driver object creation error: "));
    QCOMPARE(FNFindDocumentTypeToStr(41), QStringLiteral("Correction strict reporting form"));
    // The fiscal storage's error texts stay as they are.
    QCOMPARE(GetFNErrorDescription(3), QStringLiteral("Отказ ФН"));

    for (QTranslator *t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(BoolToYesNo(true), QStringLiteral("[да]"));
}

QTEST_GUILESS_MAIN(tst_LangUtils)
#include "tst_LangUtils.moc"
