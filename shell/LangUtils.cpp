#include "LangUtils.h"

#include "DriverTypes.h"
#include "Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTranslator>

namespace tessarin {

namespace {

const QString kSection = QStringLiteral("Locale");
const QString kKey = QStringLiteral("Lang");
const QString kRussian = QStringLiteral("RU");
const QString kEnglish = QStringLiteral("EN");

QMutex cacheLock;
QString cachedLanguage; // empty until the first GetLanguage

QString readLanguage()
{
    const QString fileName = GetLanguageParamsFileName();
    if (!QFileInfo(fileName).isFile())
        return kRussian;
    QSettings ini(fileName, QSettings::IniFormat);
    const QString value = ini.value(kSection + QLatin1Char('/') + kKey, kRussian).toString();
    // Compared exactly, case included.
    return value == kRussian || value == kEnglish ? value : kRussian;
}

} // namespace

QString GetRes(const char *sourceText)
{
    return QCoreApplication::translate("Res", sourceText);
}

QString GetLanguageParamsFileName()
{
    QString path = GetUserKorvanaPath();
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path + QStringLiteral("locale.ini");
}

QString GetLanguage()
{
    QMutexLocker locker(&cacheLock);
    if (cachedLanguage.isEmpty())
        cachedLanguage = readLanguage();
    return cachedLanguage;
}

void SetLanguage(const QString &code)
{
    const QString fileName = GetLanguageParamsFileName();
    QSettings ini(fileName, QSettings::IniFormat);
    ini.setValue(kSection + QLatin1Char('/') + kKey, code);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Ошибка записи файла \"%1\"")).arg(fileName));
}

void ResetLanguageCache()
{
    QMutexLocker locker(&cacheLock);
    cachedLanguage.clear();
}

void InstallTranslations(QCoreApplication &app, const QString &program)
{
    // The program's own texts are written in Russian; English comes from the embedded catalogues: the
    // program's and those of the formats library and the driver component, which both programs share.
    if (GetLanguage() == kEnglish) {
        for (const QString &folder : {program, QStringLiteral("formats"), QStringLiteral("tambrel")}) {
            const QDir catalogues(QStringLiteral(":/i18n/") + folder);
            const QStringList files = catalogues.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
            for (const QString &file : files) {
                auto *translator = new QTranslator(&app);
                if (translator->load(catalogues.filePath(file)))
                    QCoreApplication::installTranslator(translator);
                else
                    delete translator;
            }
        }
        return;
    }
    // Russian interface: Qt's own dialog texts (buttons of message boxes, file dialogs) in Russian too,
    // when the system has Qt's Russian catalogue.
    auto *qtTranslator = new QTranslator(&app);
    if (qtTranslator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
}

} // namespace tessarin
