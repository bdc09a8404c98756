#include "LangUtils.h"

#include "DriverTypes.h"
#include "Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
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

// Qt's catalogue of the language names the kinds of files of the file dialog ("Folder", "Drive", "%1 File")
// under the file dialog's own context, where an older Qt asked for them; the file icon provider of this Qt
// asks under its own. Those texts are looked up in the file dialog's context when their own has none.
class TFileKindTexts : public QTranslator
{
public:
    TFileKindTexts(QTranslator *qtTexts, QObject *parent) : QTranslator(parent), FQtTexts(qtTexts) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (!FQtTexts || qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        const QString own = FQtTexts->translate(context, sourceText, disambiguation, n);
        return own.isEmpty() ? FQtTexts->translate("QFileDialog", sourceText, nullptr, n) : own;
    }
    bool isEmpty() const override { return false; }

private:
    QPointer<QTranslator> FQtTexts; // Qt's catalogue, gone before this at the program's end
};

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

QLocale InterfaceLocale(const QString &language, const QLocale &system)
{
    // The user's own forms when they are of the interface language; else that language's usual ones
    // (day before month in both, a four-digit year).
    const QLocale::Language wanted = language == kEnglish ? QLocale::English : QLocale::Russian;
    if (system.language() == wanted)
        return system;
    return language == kEnglish ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                : QLocale(QLocale::Russian, QLocale::Russia);
}

void InstallTranslations(QCoreApplication &app, const QString &program)
{
    const QString language = GetLanguage();
    // Dates, times and numbers, and the texts of Qt's own widgets (calendar, file dialog), in the forms
    // of the interface language.
    QLocale::setDefault(InterfaceLocale(language));
    auto install = [&app](const auto &load) -> QTranslator * {
        auto *translator = new QTranslator(&app);
        if (load(*translator)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
        delete translator;
        return nullptr;
    };
    // Qt's own texts (message box buttons, the file dialog): from Qt's catalogue of the language.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator *qtTexts = install([&](QTranslator &t) {
        return t.load(QLocale(language == kEnglish ? QLocale::English : QLocale::Russian), QStringLiteral("qtbase"),
                      QStringLiteral("_"), qtFolder);
    });
    if (qtTexts)
        QCoreApplication::installTranslator(new TFileKindTexts(qtTexts, &app));
    // The program's own texts, those of the formats library and of the shell's units (both programs share
    // them) and those of the driver component are written in Russian; English comes from the embedded
    // catalogues, one per unit.
    if (language != kEnglish)
        return;
    for (const QString &folder :
         {program, QStringLiteral("shell_core"), QStringLiteral("formats"), QStringLiteral("tambrel")}) {
        const QDir catalogues(QStringLiteral(":/i18n/") + folder);
        const QStringList files = catalogues.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            install([&](QTranslator &t) { return t.load(catalogues.filePath(file)); });
    }
}

} // namespace tessarin
