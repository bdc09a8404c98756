// The shell's version and file helpers and the baud-rate codes.
#include "ComPort.h"
#include "Exceptions.h"
#include "FileUtils.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tessarin;

class tst_ShellHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void intToBaudRate_data();
    void intToBaudRate();
    void version();
    void readFileData();
};

void tst_ShellHelpers::intToBaudRate_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("baud");
    // Each code from 0 to 9 indexes this table, so code 2 must give 9600 and code 9 must give
    // 921600.
    const int rates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
    for (int code = 0; code < 10; ++code)
        QTest::addRow("%d", code) << code << rates[code];
    // Any code outside 0 to 9, above or below, is expected to fall back to 4800.
    QTest::newRow("10 unknown") << 10 << 4800;
    QTest::newRow("-1 unknown") << -1 << 4800;
}

void tst_ShellHelpers::intToBaudRate()
{
    QFETCH(int, code);
    QFETCH(int, baud);
    QCOMPARE(IntToBaudRate(code), baud);
}

void tst_ShellHelpers::version()
{
    const auto v = GetFileVersionInfo();
    // The four parts, in order, must match the compile-time major, minor, release and build
    // macros.
    QCOMPARE(int(v[0]), TESSARIN_VERSION_MAJOR);
    QCOMPARE(int(v[1]), TESSARIN_VERSION_MINOR);
    QCOMPARE(int(v[2]), TESSARIN_VERSION_RELEASE);
    QCOMPARE(int(v[3]), TESSARIN_VERSION_BUILD);
    const QString expected = QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
    QCOMPARE(GetFileVersionInfoStr(), expected);
    QCOMPARE(GetModuleVersion(), expected);
    // The module name is expected in native separators, so it is compared with the converted
    // executable path.
    QCOMPARE(GetModFileName(), QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    QVERIFY(QFileInfo(GetModFileName()).isFile());
}

void tst_ShellHelpers::readFileData()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("data.bin"));
    // The explicit length keeps the leading NUL byte, which a plain C-string constructor would
    // stop at.
    const QByteArray content("\x00\x01\xff\r\n\x1a tail", 10);
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(ReadFileData(name), content);

    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    // The temporary QFile is opened and destroyed in one statement, leaving a file of zero bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    QVERIFY(ReadFileData(empty).isEmpty());

    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    // A missing file must throw, and the message must name the path that failed.
    try {
        ReadFileData(missing);
        QFAIL("a missing file was read");
    } catch (const Exception &e) {
        QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(tst_ShellHelpers)
#include "tst_ShellHelpers.moc"
