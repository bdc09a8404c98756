#pragma once
// What every benchmark program starts with: settings and data folders of its own run (never the user's),
// the offscreen platform unless another is set, and errors printed instead of shown in a message box.

#include "untPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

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

    // The register latencies to measure, in microseconds per command: the program's arguments, else 0 and 300.
    static QList<int> latencies()
    {
        QList<int> result;
        for (const QString &arg : QCoreApplication::arguments().mid(1))
            result << arg.toInt();
        if (result.isEmpty())
            result = {0, 300};
        return result;
    }

private:
    QTemporaryDir FHome;
};

// The middle value of the measurements (0 when there are none).
inline double Median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Clicks the page's button of that name.
inline void Click(QWidget *page, const char *name)
{
    page->findChild<QAbstractButton *>(QLatin1String(name))->click();
}

// Runs the event loop for a while, or until the condition holds.
inline void RunFor(qint64 ms, const std::function<bool()> &done = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(done && done()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
