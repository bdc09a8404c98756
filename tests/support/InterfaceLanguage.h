#pragma once
// A test in one interface language, started as a program start with that language stored would be (the
// language's catalogues installed, its locale the default one), and taken back when the guard goes: the
// catalogues removed, the default locale as before, no language stored.

#include "LangUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

class TInterfaceLanguage
{
public:
    explicit TInterfaceLanguage(const QString &Language, const QString &Program = QStringLiteral("tessarin"))
    {
        tessarin::SetLanguage(Language);
        tessarin::ResetLanguageCache();
        tessarin::InstallTranslations(*QCoreApplication::instance(), Program);
    }
    ~TInterfaceLanguage()
    {
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *t : translators) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(FLocale);
        QFile::remove(tessarin::GetLanguageParamsFileName());
        tessarin::ResetLanguageCache();
    }
    TInterfaceLanguage(const TInterfaceLanguage &) = delete;
    TInterfaceLanguage &operator=(const TInterfaceLanguage &) = delete;

private:
    const QLocale FLocale; // the default locale before
};
