// What the cash-control listener makes of received data: the lines a chunk counts, and the backlog of
// lines that wait to be shown.
#include "ListenerData.h"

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
