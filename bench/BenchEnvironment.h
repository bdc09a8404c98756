#pragma once
// What every benchmark program starts with: settings and data folders of its own run (never the user's),
// the offscreen platform unless another is set, and errors printed instead of shown in a message box.

#include "untPages.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        qputenv("XDG_CONFIG_HOME", FHome.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", FHome.filePath(QStringLiteral("data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // Called once the application object exists.
    static void printErrors()
    {
        tessarin::SetErrorHandler([](const QString &m) { std::fprintf(stderr, "error: %s\n", qPrintable(m)); });
    }

private:
    QTemporaryDir FHome;
};
