// Every file a user saves from either program is written whole or not at all, through the file functions
// of FileUtils.h: no page, wizard unit, program block, writer of a file format, network unit or driver unit opens a file
// for writing by itself. A save written any other way can leave a cut-off file where the earlier one was and still
// report success.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class tst_UserFileWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheShellWritesFiles()
    {
        static const QRegularExpression writing(QStringLiteral(
            R"(\bQSaveFile\b|QIODevice::(WriteOnly|ReadWrite|Append)\b|\bstd::ofstream\b|\bfopen\s*\(|\bfwrite\s*\()"));
        QStringList offenders;
        int scanned = 0;
        for (const char *folder : {"pages", "wizard", "app", "net", "formats", "shell", "tambrel"}) {
            QDirIterator it(QStringLiteral(SOURCE_ROOT "/") + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                // The one writer, and the log (appended line by line, not a file a user saves).
                if (it.fileName() == QLatin1String("FileUtils.cpp") || it.fileName() == QLatin1String("LogFile.cpp"))
                    continue;
                QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
                ++scanned;
                int number = 0;
                while (!file.atEnd()) {
                    const QString line = QString::fromUtf8(file.readLine());
                    ++number;
                    if (line.trimmed().startsWith(QLatin1String("//")))
                        continue;
                    if (writing.match(line).hasMatch())
                        offenders.append(QStringLiteral("%1:%2: %3").arg(file.fileName()).arg(number).arg(line.trimmed()));
                }
            }
        }
        QVERIFY2(scanned > 100, "the sources were not found");
        QVERIFY2(offenders.isEmpty(), qPrintable(QLatin1Char('\n') + offenders.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_UserFileWrites)
#include "tst_UserFileWrites.moc"
