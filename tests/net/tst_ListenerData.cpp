// What the cash-control listener makes of received data: the lines a chunk counts.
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

};

QTEST_GUILESS_MAIN(tst_ListenerData)
#include "tst_ListenerData.moc"
