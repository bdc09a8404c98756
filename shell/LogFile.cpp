/*
 * Writes the program's text log: each line gets a header of timestamp and thread number and is
 * appended to one file. Every public method takes the recursive lock in Private and hands the work
 * to it. write opens the file lazily on the first line written while enabled, appends and flushes,
 * and rolls the file over once it passes the size limit. Changing the file name or the enabled
 * state closes the file, so the next line opens it again. GlobalLogger creates the one shared
 * instance on first use, and FreeLogFile deletes it.
 */
#include "LogFile.h"

#include "Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#if defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace tessarin {

namespace {

// The system's own thread number on Windows and Linux, as its tools show it; elsewhere Qt's thread
// handle, taken as a number.
qint64 currentThreadNumber()
{
#if defined(Q_OS_WIN)
    return qint64(GetCurrentThreadId());
#elif defined(Q_OS_LINUX)
    return qint64(syscall(SYS_gettid));
#else
    return qint64(quintptr(QThread::currentThreadId()));
#endif
}

} // namespace

struct TLogFile::Private
{
    QFile file;              // open log file, or closed
    QString fileName;
    bool enabled = false;
    int maxFileSize = 0;     // megabytes
    int maxFileCount = 0;
    QRecursiveMutex lock;    // Write calls OpenFile and CloseFile while holding it

    void openFile()
    {
        QMutexLocker locker(&lock);
        // With no file name the file stays closed, and write drops the line.
        if (file.isOpen() || fileName.isEmpty())
            return;
        const QFileInfo info(fileName);
        const QString folder = info.absolutePath();
        if (!QFileInfo::exists(folder))
            QDir().mkdir(folder); // the last level only
        file.setFileName(fileName);
        // ReadWrite keeps what the file already holds, and the seek makes new lines append to it;
        // a failed open leaves the file closed, so write drops the line.
        if (file.open(QIODevice::ReadWrite))
            file.seek(file.size());
    }

    void closeFile()
    {
        QMutexLocker locker(&lock);
        if (file.isOpen())
            file.close();
    }

    // Runs under write's lock. With maxFileCount 3 it removes name.3 and name.3.log, renames
    // name.2.log to name.3.log and then name.1.log to name.2.log, and renames the closed log
    // itself to name.1.log before reopening an empty one. Going from the highest number down means
    // no rename lands on a file still to be moved.
    void rollOver()
    {
        if (maxFileCount <= 0)
            return;
        const int n = maxFileCount;
        QFile::remove(fileName + QLatin1Char('.') + QString::number(n));
        QFile::remove(fileName + QLatin1Char('.') + QString::number(n) + QLatin1String(".log"));
        for (int i = n - 1; i >= 1; --i) {
            const QString from = fileName + QLatin1Char('.') + QString::number(i) + QLatin1String(".log");
            if (QFile::exists(from))
                QFile::rename(from, fileName + QLatin1Char('.') + QString::number(i + 1) + QLatin1String(".log"));
        }
        closeFile();
        QFile::rename(fileName, fileName + QLatin1String(".1.log"));
        openFile();
    }

    void write(const QString &text)
    {
        QMutexLocker locker(&lock);
        if (!enabled)
            return;
        const QByteArray bytes = text.toLocal8Bit();
        openFile();
        if (!file.isOpen())
            return;
        file.write(bytes);
        file.flush();
        // The check follows the write, so a file can pass the limit by one line. With a limit of 5
        // the threshold is 5 × 1048576 = 5242880 bytes; the product is taken in qint64, not int.
        if (maxFileSize > 0 && file.size() > qint64(maxFileSize) * 1048576)
            rollOver();
    }
};

TLogFile::TLogFile() : d(std::make_unique<Private>()) {}

TLogFile::~TLogFile()
{
    d->closeFile();
}

bool TLogFile::Enabled() const
{
    QMutexLocker locker(&d->lock);
    return d->enabled;
}

void TLogFile::SetEnabled(bool value)
{
    QMutexLocker locker(&d->lock);
    // An unchanged value keeps the open file; a change closes it, so disabling releases the file
    // and enabling reopens it on the next line.
    if (value == d->enabled)
        return;
    d->enabled = value;
    d->closeFile();
}

QString TLogFile::FileName() const
{
    QMutexLocker locker(&d->lock);
    return d->fileName;
}

void TLogFile::SetFileName(const QString &value)
{
    QMutexLocker locker(&d->lock);
    if (value == d->fileName)
        return;
    // The old file is closed before the name changes, and the next write opens the new name.
    d->closeFile();
    d->fileName = value;
}

int TLogFile::MaxFileSize() const
{
    QMutexLocker locker(&d->lock);
    return d->maxFileSize;
}

void TLogFile::SetMaxFileSize(int value)
{
    QMutexLocker locker(&d->lock);
    d->maxFileSize = value;
}

int TLogFile::MaxFileCount() const
{
    QMutexLocker locker(&d->lock);
    return d->maxFileCount;
}

void TLogFile::SetMaxFileCount(int value)
{
    QMutexLocker locker(&d->lock);
    d->maxFileCount = value;
}

void TLogFile::Trace(const QString &text)
{
    AddLine(QStringLiteral("[TRACE] ") + text);
}

void TLogFile::Info(const QString &text)
{
    AddLine(QStringLiteral("[ INFO] ") + text);
}

void TLogFile::Error(const QString &text)
{
    AddLine(QStringLiteral("[ERROR] ") + text);
}

void TLogFile::Error(const QString &text, const std::exception &e)
{
    // The program's own exceptions give their message; any other gives what(), read as UTF-8.
    const auto *own = dynamic_cast<const Exception *>(&e);
    const QString message = own ? own->message() : QString::fromUtf8(e.what());
    AddLine(QStringLiteral("[ERROR] ") + text + QLatin1Char(' ') + message);
}

void TLogFile::Debug(const QString &text)
{
    AddLine(QStringLiteral("[DEBUG] ") + text);
}

void TLogFile::AddLine(const QString &text)
{
    // The header is built before the lock is taken.
    d->write(GetLineHeader() + text + QStringLiteral("\r\n"));
}

QString TLogFile::GetTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Zero-padded day, month and four-digit year, then hours, minutes, seconds and three-digit
    // milliseconds, in local time.
    return QString::asprintf("%.2d.%.2d.%.4d %.2d:%.2d:%.2d.%.3d", date.day(), date.month(), date.year(),
                             time.hour(), time.minute(), time.second(), time.msec());
}

QString TLogFile::GetLineHeader()
{
    // The thread number is padded to at least eight digits: thread 1234 gives "00001234".
    return QStringLiteral("[%1] [%2] ")
        .arg(GetTimeStamp(), QString::asprintf("%.8lld", static_cast<long long>(currentThreadNumber())));
}

namespace {
// Guards only the pointer below; the logger's own calls use its own lock.
QMutex globalLock;
TLogFile *globalLogFile = nullptr;
} // namespace

TLogFile &GlobalLogger()
{
    QMutexLocker locker(&globalLock);
    if (!globalLogFile)
        globalLogFile = new TLogFile;
    return *globalLogFile;
}

void FreeLogFile()
{
    QMutexLocker locker(&globalLock);
    delete globalLogFile;
    // Clearing the pointer means a later GlobalLogger creates a fresh instance instead of
    // returning the deleted one.
    globalLogFile = nullptr;
}

} // namespace tessarin
