// The program-wide log: line format, off unless enabled, folder creation, roll-over, concurrent writers.
#include "Exceptions.h"
#include "LogFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace tessarin;

namespace {
// Reads a whole file and gives an empty array when it cannot be opened, so a file that was never
// written reads as empty and checks on its content fail instead of stopping the run.
QByteArray readAll(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists only the plain files of the folder, sorted by name, so subfolders never enter the
// comparison of roll-over results.
QStringList filesIn(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    return names;
}
} // namespace

class tst_LogFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void lineFormat_data();
    void lineFormat();
    void disabledWritesNothing();
    void createsLastFolderLevel();
    void enableAndNameChanges();
    void rollOver_data();
    void rollOver();
    void concurrentWritersKeepLinesWhole();
    void globalLogger();

private:
    // Replaced in init before each test function; the old folder and the logs in it are removed as
    // it is freed, so no function sees another's files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_LogFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The level numbers are matched by the switch in lineFormat; rows 4 and 5 add an exception, whose
// message follows the text after one space.
void tst_LogFile::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tail");
    QTest::newRow("trace") << 0 << "[TRACE] text";
    QTest::newRow("info") << 1 << "[ INFO] text";
    QTest::newRow("error") << 2 << "[ERROR] text";
    QTest::newRow("debug") << 3 << "[DEBUG] text";
    QTest::newRow("error with exception") << 4 << "[ERROR] text boom";
    QTest::newRow("error with own exception") << 5 << "[ERROR] text own message";
}

void tst_LogFile::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, tail);
    TLogFile log;
    const QString name = m_dir->filePath(QStringLiteral("x.log"));
    log.SetFileName(name);
    log.SetEnabled(true);
    const QString text = QStringLiteral("text");
    switch (level) {
    case 0: log.Trace(text); break;
    case 1: log.Info(text); break;
    case 2: log.Error(text); break;
    case 3: log.Debug(text); break;
    case 4: log.Error(text, std::runtime_error("boom")); break;
    case 5: log.Error(text, Exception(QStringLiteral("own message"))); break;
    }
    // The whole file is read and must hold exactly one line.
    const QString line = QString::fromLocal8Bit(readAll(name));
    // The header is a time stamp in brackets (day and month of two digits, a four-digit year, then
    // the time to the millisecond), followed by a bracketed number of at least eight digits and a
    // space.
    static const QRegularExpression header(
        QStringLiteral("^\\[\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\] \\[\\d{8,}\\] "));
    QVERIFY2(header.match(line).hasMatch(), qPrintable(line));
    // The line ends in a carriage return and a line feed.
    QVERIFY2(line.endsWith(tail + QStringLiteral("\r\n")), qPrintable(line));
    QCOMPARE(line.count(QLatin1Char('\n')), 1);
    // The first ten characters of a time stamp are its date (2+1+2+1+4 = 10 with the two dots), so
    // a header taken now starts with the same bracketed date.
    QVERIFY(TLogFile::GetLineHeader().startsWith(QLatin1Char('[') + TLogFile::GetTimeStamp().left(10)));
}

void tst_LogFile::disabledWritesNothing()
{
    TLogFile log;
    const QString folder = m_dir->filePath(QStringLiteral("logs"));
    log.SetFileName(folder + QStringLiteral("/x.log"));
    // A new log starts switched off.
    QVERIFY(!log.Enabled());
    log.Info(QStringLiteral("lost"));
    log.AddLine(QStringLiteral("lost"));
    // While the log is off nothing touches the disk, so not even the folder of the file is made.
    QVERIFY(!QFileInfo::exists(folder));

    log.SetEnabled(true);
    log.Info(QStringLiteral("kept"));
    log.SetEnabled(false);
    log.Info(QStringLiteral("lost again"));
    const QByteArray content = readAll(folder + QStringLiteral("/x.log"));
    QVERIFY(content.contains("kept"));
    // "lost again" also contains "lost", so this one check covers the line written before enabling
    // and the one after disabling.
    QVERIFY(!content.contains("lost"));

    // Switched off, the log lets its file go: a file moved away meanwhile is made anew.
    QVERIFY(QFile::rename(folder + QStringLiteral("/x.log"), folder + QStringLiteral("/moved.log")));
    log.SetEnabled(true);
    log.Info(QStringLiteral("anew"));
    QVERIFY(readAll(folder + QStringLiteral("/x.log")).contains("anew"));
    // The line goes to a new file under the old name and is not appended to the renamed one.
    QVERIFY(!readAll(folder + QStringLiteral("/moved.log")).contains("anew"));
}

void tst_LogFile::createsLastFolderLevel()
{
    TLogFile log;
    log.SetEnabled(true);
    const QString folder = m_dir->filePath(QStringLiteral("new"));
    log.SetFileName(folder + QStringLiteral("/x.log"));
    log.Info(QStringLiteral("one"));
    // The missing folder "new" is made because it is the last level of the path.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/x.log")));

    // Only the last level is created: a deeper missing path loses the line, nothing else happens.
    const QString deep = m_dir->filePath(QStringLiteral("a/b"));
    log.SetFileName(deep + QStringLiteral("/x.log"));
    log.Info(QStringLiteral("two"));
    // With "a" missing too, neither level is made and the Info call returns without an error.
    QVERIFY(!QFileInfo::exists(deep));
}

void tst_LogFile::enableAndNameChanges()
{
    TLogFile log;
    const QString first = m_dir->filePath(QStringLiteral("first.log"));
    const QString second = m_dir->filePath(QStringLiteral("second.log"));
    log.SetEnabled(true);
    log.SetFileName(first);
    log.Info(QStringLiteral("a"));
    log.SetFileName(first); // same name: the file stays
    log.SetEnabled(true);
    // Enabling an enabled log and setting the same name keep writing to the first file, so a and b
    // land together.
    log.Info(QStringLiteral("b"));
    log.SetFileName(second);
    log.Info(QStringLiteral("c"));
    // FileName reports the name set last.
    QCOMPARE(log.FileName(), second);
    const QByteArray one = readAll(first);
    QVERIFY(one.contains("] a\r\n") && one.contains("] b\r\n") && !one.contains("] c\r\n"));
    QVERIFY(readAll(second).contains("] c\r\n"));

    // Appends to an existing file.
    log.SetFileName(first);
    log.Info(QStringLiteral("d"));
    // Three line breaks: a and b from before, and d appended now; c went to the second file.
    QCOMPARE(readAll(first).count('\n'), 3);
}

// A size of 1 limits a file to 1048576 bytes, as rollOver checks; a count of 0 or a size of 0
// turns roll-over off. Rolled files take the full name plus ".N.log".
void tst_LogFile::rollOver_data()
{
    QTest::addColumn<int>("maxFileSize");
    QTest::addColumn<int>("maxFileCount");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("no roll-over") << 1 << 0 << QStringList{"x.log"};
    QTest::newRow("two kept") << 1 << 2 << QStringList{"x.log", "x.log.1.log", "x.log.2.log"};
    QTest::newRow("one kept") << 1 << 1 << QStringList{"x.log", "x.log.1.log"};
    QTest::newRow("no size limit") << 0 << 2 << QStringList{"x.log"};
}

void tst_LogFile::rollOver()
{
    QFETCH(int, maxFileSize);
    QFETCH(int, maxFileCount);
    QFETCH(QStringList, files);
    TLogFile log;
    const QString name = m_dir->filePath(QStringLiteral("x.log"));
    // The oldest file as an earlier version named it goes at the first roll-over.
    const QString oldestName = QStringLiteral("x.log.%1").arg(qMax(maxFileCount, 1));
    QFile oldest(m_dir->filePath(oldestName));
    QVERIFY(oldest.open(QIODevice::WriteOnly));
    oldest.close();
    // With roll-over off, the file named the old way is never removed, so it stays among the
    // expected names.
    if (maxFileSize == 0 || maxFileCount == 0)
        files << oldestName;
    log.SetFileName(name);
    log.SetMaxFileSize(maxFileSize);
    log.SetMaxFileCount(maxFileCount);
    log.SetEnabled(true);
    const QString text(1000, QLatin1Char('x'));
    // 1048576 / 1000 = 1048 lines of just over 1000 bytes each make about one megabyte; four times
    // that, 4192 lines, crosses a limit of 1 several times.
    const int linesPerMegabyte = 1048576 / 1000;
    for (int i = 0; i < linesPerMegabyte * 4; ++i) // several roll-overs
        log.Info(text);
    // filesIn sorts by name, so the expected list is sorted the same way before comparing.
    files.sort();
    QCOMPARE(filesIn(m_dir->path()), files);
    if (maxFileSize == 0 || maxFileCount == 0) {
        // Without roll-over every line stays in one file: 4192 lines of more than 1000 bytes each
        // pass 4192000 bytes.
        QVERIFY(QFileInfo(name).size() > 4 * 1000 * linesPerMegabyte);
    } else {
        // The live file was started anew at the last roll-over and stays within the limit, while
        // the file rolled last had gone past it.
        QVERIFY(QFileInfo(name).size() <= 1048576);
        QVERIFY(QFileInfo(name + QStringLiteral(".1.log")).size() > 1048576);
    }
}

void tst_LogFile::concurrentWritersKeepLinesWhole()
{
    TLogFile log;
    const QString name = m_dir->filePath(QStringLiteral("x.log"));
    log.SetFileName(name);
    log.SetEnabled(true);
    const int threads = 4;
    const int lines = 500;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&log, t] {
            for (int i = 0; i < lines; ++i)
                log.Info(QStringLiteral("worker %1 line %2 end").arg(t).arg(i));
        });
    for (auto &w : workers)
        w.join();
    const QList<QByteArray> all = readAll(name).split('\n');
    QCOMPARE(all.size(), threads * lines + 1); // the last piece after the final line break is empty
    // The 23 characters in the first brackets are the time stamp: 10 for the date, a space and 12
    // for the time. Each piece ends in \r because the split cut at \n, and two writers
    // interleaving inside a line would break the pattern.
    static const QRegularExpression whole(QStringLiteral("^\\[.{23}\\] \\[\\d{8,}\\] \\[ INFO\\] worker \\d line \\d+ end\\r$"));
    for (int i = 0; i < threads * lines; ++i)
        QVERIFY2(whole.match(QString::fromLatin1(all.at(i))).hasMatch(), all.at(i).constData());
}

void tst_LogFile::globalLogger()
{
    // GlobalLogger hands out one shared instance, which starts switched off with both limits at 0.
    TLogFile &log = GlobalLogger();
    QCOMPARE(&GlobalLogger(), &log);
    QVERIFY(!log.Enabled());
    QCOMPARE(log.MaxFileSize(), 0);
    QCOMPARE(log.MaxFileCount(), 0);
    // After freeing, GlobalLogger gives a logger again, also switched off.
    FreeLogFile();
    QVERIFY(!GlobalLogger().Enabled());
    // Frees the logger that was fetched again just above.
    FreeLogFile();
}

QTEST_GUILESS_MAIN(tst_LogFile)
#include "tst_LogFile.moc"
