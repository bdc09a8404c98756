// The announcement datagram of registers on the local network: the fields of one datagram, and the
// datagrams dropped because their port is no port number.
#include "Announcement.h"

#include <QTest>

using namespace orvelle;

// Data-driven test: QtTest runs parsing once for each row that parsing_data adds, with that row's
// column values.
class TestAnnouncement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsing_data()
    {
        // Refused rows carry an empty serial, an empty IP and port 0, but parsing never fetches
        // those columns for them.
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::newRow("usual") << QByteArray("SN=0012345678;IP=10.0.0.5; port=7778") << true
                               << "0012345678" << "10.0.0.5" << 7778;
        // Together with the row above, this shows the port key is accepted with or without a blank
        // after the semicolon.
        QTest::newRow("no blank before port") << QByteArray("SN=0012345678;IP=10.0.0.5;port=7778") << true
                                              << "0012345678" << "10.0.0.5" << 7778;
        // Blanks around the digits are dropped, so " 5555  " gives 5555; a tab (row 51) or a line
        // end (row 50) is not dropped and refuses the datagram.
        QTest::newRow("port between blanks") << QByteArray("SN=77;IP=192.168.1.9; port= 5555  ") << true
                                             << "77" << "192.168.1.9" << 5555;
        QTest::newRow("highest port") << QByteArray("SN=77;IP=192.168.1.9; port=65535") << true
                                      << "77" << "192.168.1.9" << 65535;
        // The leading zero is read as decimal, not octal: "07778" gives 7778.
        QTest::newRow("leading zero") << QByteArray("SN=77;IP=192.168.1.9; port=07778") << true
                                      << "77" << "192.168.1.9" << 7778;
        QTest::newRow("keys after other data") << QByteArray("model=X;SN=42;IP=10.1.1.1; port=1") << true
                                               << "42" << "10.1.1.1" << 1;
        // Each byte becomes the Latin-1 character of the same value, so the expected serial is
        // built with QString::fromLatin1 from the same two bytes.
        QTest::newRow("bytes above 127 kept one per character") << QByteArray("SN=\xC0\xFF;IP=1.2.3.4; port=9") << true
                                                                << QString::fromLatin1("\xC0\xFF") << "1.2.3.4" << 9;
        // The keys are taken in their order: an announcement that starts with another key loses its port.
        QTest::newRow("keys out of order") << QByteArray("IP=1.1.1.1; port=80;SN=99") << false << "" << "" << 0;
        QTest::newRow("no port key") << QByteArray("SN=1;IP=10.0.0.5; prt=7778") << false << "" << "" << 0;
        QTest::newRow("lower-case keys") << QByteArray("sn=1;ip=10.0.0.5; port=7778") << false << "" << "" << 0;
        QTest::newRow("port not a number") << QByteArray("SN=1;IP=10.0.0.5; port=77x8") << false << "" << "" << 0;
        QTest::newRow("empty port") << QByteArray("SN=1;IP=10.0.0.5; port=") << false << "" << "" << 0;
        // A port is wholly digits in 1..65535: the sender is anyone on the network.
        QTest::newRow("port 0") << QByteArray("SN=1;IP=10.0.0.5; port=0") << false << "" << "" << 0;
        QTest::newRow("port above 65535") << QByteArray("SN=1;IP=10.0.0.5; port=65536") << false << "" << "" << 0;
        // Taken modulo 2^32 this number would be 6778, a valid port; the row requires the whole
        // value to be refused.
        QTest::newRow("port far above") << QByteArray("SN=1;IP=10.0.0.5; port=4294974074") << false << "" << "" << 0;
        QTest::newRow("negative port") << QByteArray("SN=1;IP=10.0.0.5; port=-7778") << false << "" << "" << 0;
        QTest::newRow("signed port") << QByteArray("SN=1;IP=10.0.0.5; port=+7778") << false << "" << "" << 0;
        // The explicit length 28 keeps the trailing NUL: the text before it has 27 bytes, and
        // without a length QByteArray would stop at the NUL.
        QTest::newRow("port ending in NUL") << QByteArray("SN=1;IP=10.0.0.5; port=7778\0", 28) << false << "" << "" << 0;
        // Length 28 covers "…port=77" (25 bytes), the NUL and "78".
        QTest::newRow("port, NUL, more digits") << QByteArray("SN=1;IP=10.0.0.5; port=77\0" "78", 28) << false << "" << "" << 0;
        QTest::newRow("port ending in a line end") << QByteArray("SN=1;IP=10.0.0.5; port=7778\r\n") << false << "" << "" << 0;
        QTest::newRow("port after a tab") << QByteArray("SN=1;IP=10.0.0.5; port=\t7778") << false << "" << "" << 0;
        QTest::newRow("port ending in DEL") << QByteArray("SN=1;IP=10.0.0.5; port=7778\x7F") << false << "" << "" << 0;
        QTest::newRow("empty datagram") << QByteArray() << false << "" << "" << 0;
        // Length 11 counts the two leading bytes, "SNIP", the 0xFF byte and "port".
        QTest::newRow("binary noise") << QByteArray("\x00\x01SNIP\xFFport", 11) << false << "" << "" << 0;
    }
    void parsing()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, accepted);
        TAnnouncement a;
        QCOMPARE(ParseAnnouncement(datagram, a), accepted);
        // A refused datagram is only checked for the false result; whatever ParseAnnouncement
        // leaves in a is not compared.
        if (!accepted)
            return;
        QFETCH(QString, serial);
        QFETCH(QString, ip);
        QFETCH(int, port);
        QCOMPARE(a.Serial, serial);
        QCOMPARE(a.IP, ip);
        QCOMPARE(a.Port, port);
    }

};

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestAnnouncement)
#include "tst_Announcement.moc"
