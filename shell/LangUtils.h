#pragma once
// Translated resource strings and the interface-language choice kept in locale.ini.

#include <QCoreApplication>
#include <QString>

namespace tessarin {

// Resource strings pass through the translation system: write GetRes(QT_TRANSLATE_NOOP("Res", "текст")).
QString GetRes(const char *sourceText);
QString GetLanguageParamsFileName();
QString GetLanguage();                 // "RU" or "EN"; read once, then cached
void SetLanguage(const QString &code); // writes locale.ini; the cached value stays
// Forgets the cached language, so that the next GetLanguage reads the file as a new program start would.
void ResetLanguageCache();
// Installs the program's catalogues (one per unit, :/i18n/<program>/*.qm) for the stored language, at
// program start.
void InstallTranslations(QCoreApplication &app, const QString &program = QStringLiteral("tessarin"));

} // namespace tessarin
