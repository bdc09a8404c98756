// Every file a user saves from either program is written whole or not at all, through the file functions
// of FileUtils.h: no page, wizard unit, program block, writer of a file format, network unit or driver unit opens a file
// for writing by itself. A save written any other way can leave a cut-off file where the earlier one was and still
// report success. And every file dialog of both programs lists any file, as the prompts offer it.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// Calls `read` with the path below the source root and the text of every source file of the folders.
void forEachSource(std::initializer_list<const char *> folders, const std::function<void(const QString &, const QString &)> &read)
{
    for (const char *folder : folders) {
        QDirIterator it(QStringLiteral(SOURCE_ROOT "/") + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                read(file.fileName().mid(int(qstrlen(SOURCE_ROOT)) + 1), QString::fromUtf8(file.readAll()));
        }
    }
}

int lineOf(const QString &text, qsizetype at) { return int(text.left(at).count(QLatin1Char('\n'))) + 1; }

// The number of arguments of the call whose opening parenthesis is just before `at` (string and character
// literals skipped).
int argumentCount(const QString &text, qsizetype at)
{
    int depth = 1;
    int commas = 0;
    for (qsizetype i = at; i < text.size() && depth > 0; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (++i; i < text.size() && text.at(i) != c; ++i)
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 1) {
            ++commas;
        }
    }
    return commas + 1;
}

} // namespace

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

    // Every file dialog of both programs lists any file, a name without a dot too: the prompts add "Все файлы (*)"
    // after the kinds of files a caller names. So every caller, found by search, names only its kinds: no filter
    // of any file of its own ("(*.*)" hides a name without a dot, "(*)" would come twice); and only the saves
    // whose chosen filter is the format they write ask which one was chosen, as their dialogs offer their
    // formats alone.
    void fileDialogsLeaveAnyFileToThePrompts()
    {
        static const QRegularExpression literal(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
        static const QRegularExpression anyFile(QStringLiteral(R"(\(\s*\*(\.\*)?\s*\)|\*\.\*)"));
        static const QRegularExpression dialog(QStringLiteral(R"(\bPrompts::(OpenFileNames?|SaveFileName)\s*\()"));
        static const QRegularExpression comment(QStringLiteral(R"(^[ \t]*//[^\n]*)"), QRegularExpression::MultilineOption);
        const QStringList formatChoosers{QStringLiteral("pages/fiscal/fmuFNArchive.cpp")};
        QStringList offenders;
        QStringList choosers;
        int dialogs = 0;
        forEachSource({"pages", "wizard", "app", "shell"}, [&](const QString &path, const QString &source) {
            if (path.startsWith(QLatin1String("shell/Prompts.")))
                return;
            QString text = source;
            text.replace(comment, QString());
            for (auto m = literal.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                if (anyFile.match(found.captured()).hasMatch())
                    offenders.append(QStringLiteral("%1:%2: %3").arg(path).arg(lineOf(text, found.capturedStart())).arg(found.captured()));
            }
            for (auto m = dialog.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                ++dialogs;
                if (found.captured(1) == QLatin1String("SaveFileName") && argumentCount(text, found.capturedEnd()) >= 6)
                    choosers.append(path);
            }
        });
        QVERIFY2(dialogs >= 25, qPrintable(QStringLiteral("%1 file dialogs found").arg(dialogs)));
        QVERIFY2(offenders.isEmpty(), qPrintable(QLatin1Char('\n') + offenders.join(QLatin1Char('\n'))));
        QCOMPARE(choosers, formatChoosers);
    }
};

QTEST_GUILESS_MAIN(tst_UserFileWrites)
#include "tst_UserFileWrites.moc"
