// What the cash-control listener makes of received data: the lines a chunk counts, whole lines made of a
// connection's reads, the lines kept for saving, and the backlog of lines that wait to be shown.
#include "ListenerData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tessarin;

class tst_ListenerData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineCounts_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("lines");
        QTest::newRow("no break") << "abc" << 1;
        QTest::newRow("CR LF") << "a\r\nb\r\n" << 2;
        QTest::newRow("CR and LF") << "a\rb\nc" << 3;
        QTest::newRow("empty lines") << "\r\n\r\n" << 2;
        QTest::newRow("an empty line between LFs") << "a\n\nb" << 3;
    }
    void lineCounts()
    {
        QFETCH(QString, data);
        QFETCH(int, lines);
        QCOMPARE(ListenerLineCount(data), lines);
    }

    // A chunk as memo text: its own breaks split it, a last break ends it, and after earlier text it starts
    // a line of its own.
    void chunkText()
    {
        QCOMPARE(ListenerChunkText(QStringLiteral("a\r\nb\rc\n"), true), QStringLiteral("a\nb\nc"));
        QCOMPARE(ListenerChunkText(QStringLiteral("d"), false), QStringLiteral("\nd"));
        // A datagram's lines: an empty one makes none.
        QCOMPARE(ListenerLines(QStringLiteral("a\r\n\nb\n")), (QStringList{"a", "", "b"}));
        QCOMPARE(ListenerLines(QString()), QStringList{});
    }

    // A connection's reads, however they cut its text, give its lines whole; what follows the last break
    // waits for the rest, and is a line of its own when the sender is gone.
    void connectionLines_data()
    {
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("lines");    // what the reads end
        QTest::addColumn<QStringList>("unfinished"); // what the sender's end lets out
        QTest::newRow("a line over two reads") << QStringList{"line 0", "01\r\nline 002\r\n"}
                                               << QStringList{"line 001", "line 002"} << QStringList{};
        QTest::newRow("CR LF between two reads") << QStringList{"a\r", "\nb\r\n"} << QStringList{"a", "b"} << QStringList{};
        QTest::newRow("CR, then an empty line") << QStringList{"a\r", "\rb\n"} << QStringList{"a", "", "b"} << QStringList{};
        QTest::newRow("LF after a LF") << QStringList{"a\n", "\nb\n"} << QStringList{"a", "", "b"} << QStringList{};
        QTest::newRow("break alone") << QStringList{"abc", "\n"} << QStringList{"abc"} << QStringList{};
        QTest::newRow("no break yet") << QStringList{"ab", "c"} << QStringList{} << QStringList{"abc"};
        QTest::newRow("rest after the last break") << QStringList{"x\ny", "z"} << QStringList{"x"} << QStringList{"yz"};
        QTest::newRow("no rest after a last CR") << QStringList{"x\r"} << QStringList{"x"} << QStringList{};
        // A line of the longest length is let out at once; the break that follows it ends it, also when it
        // comes in a read of its own, and adds no line.
        const QString longest(TListenerLines::kMaxLineLength, QLatin1Char('w'));
        QTest::newRow("longest line, its CR LF next") << QStringList{longest, "\r\nb\n"} << QStringList{longest, "b"} << QStringList{};
        QTest::newRow("longest line, an empty read, its break") << QStringList{longest, "", "\n"} << QStringList{longest} << QStringList{};
        QTest::newRow("longest line, CR and LF apart") << QStringList{longest, "\r", "\nb\r\n"} << QStringList{longest, "b"} << QStringList{};
        QTest::newRow("longest line, then an empty line") << QStringList{longest, "\n\n"} << QStringList{longest, ""} << QStringList{};
        QTest::newRow("longest line and more") << QStringList{longest + "v", "\n\n"} << QStringList{longest, "v", ""} << QStringList{};
        QTest::newRow("twice the longest, then more") << QStringList{longest + longest, "u"} << QStringList{longest, longest} << QStringList{"u"};
    }
    void connectionLines()
    {
        QFETCH(QStringList, reads);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, unfinished);
        TListenerLines assembler;
        QStringList ended;
        for (const QString &read : std::as_const(reads))
            ended += assembler.Add(7, read, 0);
        QCOMPARE(ended, lines);
        QCOMPARE(assembler.End(7), unfinished);
        QVERIFY(!assembler.HasUnfinished(7));
        QCOMPARE(assembler.End(7), QStringList{});
    }

    // Senders apart: one's unfinished line is not continued by another's data; ending all lets out each
    // sender's rest. A line that never ends is let out in pieces of the longest length kept.
    void sendersApartAndLongLines()
    {
        TListenerLines assembler;
        QCOMPARE(assembler.Add(1, QStringLiteral("ab"), 0), QStringList{});
        QCOMPARE(assembler.Add(2, QStringLiteral("xy\nz"), 0), QStringList{"xy"});
        QCOMPARE(assembler.Add(1, QStringLiteral("c\n"), 0), QStringList{"abc"});
        QCOMPARE(assembler.Add(3, QStringLiteral("q"), 0), QStringList{});
        QStringList rest = assembler.EndAll();
        rest.sort();
        QCOMPARE(rest, (QStringList{"q", "z"}));
        QVERIFY(!assembler.HasUnfinished(2));

        const QString part(TListenerLines::kMaxLineLength - 1, QLatin1Char('w'));
        QCOMPARE(assembler.Add(4, part, 0), QStringList{});
        QCOMPARE(assembler.Add(4, QStringLiteral("w"), 0), QStringList{part + QLatin1Char('w')});
        QCOMPARE(assembler.Add(4, QStringLiteral("xv\n"), 0), QStringList{"xv"});
    }

    // A sender that goes quiet in the middle of a line: what it sent is let out as a line once nothing came
    // for the quiet time (counted from its last data), the longest waiting first; a break that comes next
    // ends that line, and text that comes next is a line of its own. A sender whose data waits unread is
    // not quiet.
    void quietSendersLetOut()
    {
        TListenerLines assembler;
        assembler.QuietTime = 300;
        QCOMPARE(assembler.NextQuiet(), -1);
        QCOMPARE(assembler.Add(1, QStringLiteral("first line\r\nno break yet"), 1000), QStringList{"first line"});
        QCOMPARE(assembler.NextQuiet(), 1300);
        QCOMPARE(assembler.Add(2, QStringLiteral("a"), 1100), QStringList{});
        QCOMPARE(assembler.Add(2, QStringLiteral("b"), 1200), QStringList{}); // 2's time starts again
        QCOMPARE(assembler.Add(3, QStringLiteral("\r"), 1000), QStringList{""}); // nothing unfinished
        QCOMPARE(assembler.TakeQuiet(1299), QStringList{});
        QCOMPARE(assembler.TakeQuiet(1300), QStringList{"no break yet"});
        QCOMPARE(assembler.NextQuiet(), 1500);
        QCOMPARE(assembler.TakeQuiet(1300), QStringList{});
        QCOMPARE(assembler.Add(1, QStringLiteral("\r"), 5000), QStringList{}); // the break of the line let out
        QCOMPARE(assembler.Add(1, QStringLiteral("\nnext\r\n"), 5001), QStringList{"next"});
        QCOMPARE(assembler.Add(3, QStringLiteral("\nc\n"), 5002), QStringList{"c"}); // CR LF apart, however late

        // Data waiting unread: the line waits, and its quiet time starts again.
        QCOMPARE(assembler.TakeQuiet(6000, [](qintptr source) { return source == 2; }), QStringList{});
        QCOMPARE(assembler.NextQuiet(), 6300);
        QCOMPARE(assembler.Add(2, QStringLiteral("c\r\n"), 6001), QStringList{"abc"});

        // Two quiet senders: the one quiet for longer first; the rest of a line after its quiet time is a
        // line of its own, and nothing is let out twice.
        assembler.QuietTime = 50;
        QCOMPARE(assembler.Add(4, QStringLiteral("late"), 7010), QStringList{});
        QCOMPARE(assembler.Add(5, QStringLiteral("early"), 7000), QStringList{});
        QCOMPARE(assembler.NextQuiet(), 7050);
        QCOMPARE(assembler.TakeQuiet(7060), (QStringList{"early", "late"}));
        QCOMPARE(assembler.Add(5, QStringLiteral(" rest\n"), 7100), QStringList{" rest"});
        QCOMPARE(assembler.End(4), QStringList{});
        QCOMPARE(assembler.EndAll(), QStringList{});
        QCOMPARE(assembler.NextQuiet(), -1);
    }

    // The lines kept for saving: all of them, in order, as single-byte ANSI text with CR LF, also after a
    // save; a clear starts anew.
    void storeSavesEveryLine()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("saved.txt"));
        auto saved = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
        };
        TListenerStore store;
        QVERIFY(store.IsEmpty());
        store.Append({QStringLiteral("Касса"), QString()});
        store.Append({QStringLiteral("line 2")});
        QCOMPARE(store.Lines(), 3);
        store.SaveTo(file);
        QCOMPARE(saved(), QByteArray("\xCA\xE0\xF1\xF1\xE0\r\n\r\nline 2\r\n"));
        store.Append({QStringLiteral("line 3")});
        store.SaveTo(file);
        QCOMPARE(saved(), QByteArray("\xCA\xE0\xF1\xF1\xE0\r\n\r\nline 2\r\nline 3\r\n"));
        QVERIFY(store.Error().isEmpty());
        store.Clear();
        QVERIFY(store.IsEmpty());
        store.SaveTo(file);
        QCOMPARE(saved(), QByteArray());
        // A file that cannot be written: an error, and the store keeps its lines.
        store.Append({QStringLiteral("x")});
        QVERIFY_THROWS_EXCEPTION(std::exception, store.SaveTo(dir.filePath(QStringLiteral("no such folder/a.txt"))));
        QCOMPARE(store.Lines(), 1);
    }

    // The backlog keeps the newest lines in order, each chunk on lines of its own, and never more lines than
    // its bound: what it drops is what a memo of that many lines would drop anyway.
    void backlog()
    {
        TListenerBacklog backlog(5);
        QVERIFY(backlog.IsEmpty());
        backlog.Add(QStringLiteral("a\r\nb"));
        backlog.Add(QStringLiteral("c\r"));
        QCOMPARE(backlog.Lines(), 3);
        QVERIFY(!backlog.TakeOverflow());
        QCOMPARE(backlog.Take(2), QStringLiteral("a\nb"));
        QCOMPARE(backlog.Take(10), QStringLiteral("c"));
        QVERIFY(backlog.IsEmpty());

        // Exactly as many lines as it keeps: nothing dropped.
        backlog.Add(QStringLiteral("a\nb\nc\nd\ne"));
        QVERIFY(!backlog.TakeOverflow());
        QCOMPARE(backlog.Take(100), QStringLiteral("a\nb\nc\nd\ne"));

        backlog.Add(QStringLiteral("1\n2\n3\n4"));
        backlog.Add(QStringLiteral("5\n6\n7"));
        QCOMPARE(backlog.Lines(), 5);
        QVERIFY(backlog.TakeOverflow());
        QVERIFY(!backlog.TakeOverflow());
        QCOMPARE(backlog.Take(100), QStringLiteral("3\n4\n5\n6\n7"));

        // A chunk of more lines than the bound keeps its last ones.
        backlog.Add(QStringLiteral("x"));
        backlog.Add(QStringLiteral("p\nq\nr\ns\nt\nu\nv"));
        QVERIFY(backlog.TakeOverflow());
        QCOMPARE(backlog.Take(100), QStringLiteral("r\ns\nt\nu\nv"));

        backlog.Add(QStringLiteral("y"));
        backlog.Clear();
        QVERIFY(backlog.IsEmpty());
        QCOMPARE(backlog.Take(1), QString());
    }
};

QTEST_GUILESS_MAIN(tst_ListenerData)
#include "tst_ListenerData.moc"
