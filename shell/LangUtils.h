#pragma once
// Translated resource strings and the interface-language choice kept in locale.ini.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace tessarin {

// Resource strings pass through the translation system: write GetRes(QT_TRANSLATE_NOOP("Res", "текст")).
QString GetRes(const char *sourceText);
QString GetLanguageParamsFileName();
QString GetLanguage();                 // "RU" or "EN"; read once, then cached
void SetLanguage(const QString &code); // writes locale.ini; the cached value stays
// Forgets the cached language, so that the next GetLanguage reads the file as a new program start would.
void ResetLanguageCache();
// The locale of the interface language ("RU" or "EN"): the user's own (the system's) when it is of that
// language, else the language's usual one (ru_RU, en_GB).
QLocale InterfaceLocale(const QString &language, const QLocale &system = QLocale::system());
// At program start, for the stored language: makes its locale the default (dates, times, numbers) and
// installs Qt's own catalogue of the language and, in English, the program's catalogues and the driver
// component's (one per unit, :/i18n/<program>/*.qm and :/i18n/tambrel/*.qm).
void InstallTranslations(QCoreApplication &app, const QString &program = QStringLiteral("tessarin"));

} // namespace tessarin
