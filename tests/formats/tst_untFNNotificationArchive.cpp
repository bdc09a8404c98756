// Marking notifications and the notification archive file: the notification checksum without its own two
// bytes, the TLV record, the list that owns the notifications, the CRC check of Add, and the file's bytes
// field by field with its CRC-32 recomputed by zlib; a file that cannot be written leaves nothing behind.
#include "BinUtils.h"
#include "Exceptions.h"
#include "Notifications.h"
#include "untFNNotificationArchive.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using namespace tessarin;

namespace {

// A notification of the given body whose bytes 3-4 hold its checksum (little-endian).
QByteArray notification(const QByteArray &head, const QByteArray &body)
{
    QByteArray data = head + QByteArray(2, '\0') + body;
    const quint16 crc = NotificationCRC(data);
    data[2] = char(crc & 0xFF);
    data[3] = char(crc >> 8);
    return data;
}

quint32 le32(const QByteArray &data, int at)
{
    return quint32(BinToInt(data, at + 1, 4));
}

quint32 zlibCrc(const QByteArray &data)
{
    uLong crc = crc32(0, nullptr, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), 371);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()) + 375, uInt(data.size() - 375));
    return quint32(crc);
}

QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class tst_untFNNotificationArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksumLeavesOutItsOwnBytes()
    {
        // Bytes 3-4 do not count: the CRC of "12" + "34567 89" is the standard check value of "123456789".
        QCOMPARE(NotificationCRC(QByteArray("12\xAA\xBB" "3456789")), quint16(0x29B1));
        QCOMPARE(NotificationCRC(QByteArray("12\x00\x00" "3456789", 11)), quint16(0x29B1));
        // Three bytes: no stored checksum, the CRC of the first two.
        TNotification n(nullptr);
        n.SetData(QByteArray("ab\x07"));
        QCOMPARE(n.StoredCRC(), quint16(0));
        QCOMPARE(n.GetCRC(), CRCCITT16(QByteArray("ab")));
        n.SetData(notification("\x01\x00", "body"));
        QCOMPARE(n.StoredCRC(), n.GetCRC());
    }

    void tlvRecord()
    {
        TNotification n(nullptr);
        n.SetData(QByteArray(300, 'z'));
        const QByteArray record = n.GetData();
        QCOMPARE(record.left(4), QByteArray::fromHex("C9002C01"));
        QCOMPARE(record.mid(4), QByteArray(300, 'z'));

        QCOMPARE(Int2ValueTLV(0x0102030405LL, 3), QByteArray::fromHex("050403"));
        QCOMPARE(Int2ValueTLV(0x1A2, 1), QByteArray::fromHex("A2"));
        QCOMPARE(Int2ValueTLV(-1, 8), QByteArray(8, '\xFF'));
        QCOMPARE(errorOf([] { Int2ValueTLV(1, 0); }), QStringLiteral("Слишком большие данные"));
        QCOMPARE(errorOf([] { Int2ValueTLV(1, 9); }), QStringLiteral("Слишком большие данные"));

        // The length field has 16 bits: the longest notification fits, one byte more is refused.
        n.SetData(QByteArray(0xFFFF, 'L'));
        QCOMPARE(n.GetData().left(4), QByteArray::fromHex("C900FFFF"));
        n.SetNumber(42);
        n.SetData(QByteArray(0x10000, 'L'));
        QCOMPARE(errorOf([&] { n.GetData(); }), QStringLiteral("Уведомление 42 длиннее 65535 байт"));
    }

    void listOwnsItsNotifications()
    {
        TNotifications a, b;
        auto *first = new TNotification(&a);
        auto *second = new TNotification(&a);
        QCOMPARE(a.Count(), 2);
        second->SetOwner(&b);
        QCOMPARE(a.Count(), 1);
        QCOMPARE(b.Items(0), second);
        QCOMPARE(second->Owner(), &b);
        auto *third = new TNotification(&b);
        second->SetOwner(&b); // the same owner: nothing changes, the order neither
        QCOMPARE(b.Count(), 2);
        QCOMPARE(b.Items(0), second);
        QCOMPARE(b.Items(1), third);
        delete third;
        delete first;
        QCOMPARE(a.Count(), 0);
        b.Clear();
        QCOMPARE(b.Count(), 0);
        new TNotification(&b); // destroyed with the list
    }

    void addChecksTheChecksum()
    {
        TFNNotificationArchive archive("prog", "rnm", "serial", 4);
        archive.Add(5, notification("\x01\x00", "five"));
        QByteArray bad = notification("\x01\x00", "seven");
        bad[6] = 'X';
        QCOMPARE(errorOf([&] { archive.Add(7, bad); }), QStringLiteral("Уведомление 7: неверная контрольная сумма"));
        QCOMPARE(archive.Count(), 2); // the caller decides what becomes of the archive
    }

    void fileLayout()
    {
        const QByteArray n5 = notification("\x01\x00", "notification five");
        const QByteArray n6 = notification("\x01\x00", QByteArray(150, 'S'));
        const QByteArray n7 = notification("\x02\x00", "7");
        const QByteArray longName = QByteArray(250, 'P') + QByteArray(50, 'Q');
        TFNNotificationArchive archive(longName, "12345", "9999078900012345", 0x104);
        archive.Add(5, n5);
        archive.Add(6, n6);
        archive.Add(7, n7);
        const QByteArray file = archive.FileData();

        QCOMPARE(file.size(), 375 + 3 * 4 + n5.size() + n6.size() + n7.size());
        // The title in the OEM code page (866), padded to 66.
        QCOMPARE(file.left(5), QByteArray::fromHex("8EE2E7A5E2"));
        QCOMPARE(file.mid(40, 26), QByteArray(26, ' '));
        QCOMPARE(file.mid(66, 256), QByteArray(250, 'P') + QByteArray(6, 'Q'));
        QCOMPARE(file.mid(322, 20), QByteArray("12345") + QByteArray(15, ' '));
        QCOMPARE(file.mid(342, 16), QByteArray("9999078900012345"));
        QCOMPARE(quint8(file.at(358)), quint8(0x04));
        QCOMPARE(le32(file, 359), 5u);
        QCOMPARE(le32(file, 363), 7u);
        QCOMPARE(le32(file, 367), 3u);
        QCOMPARE(le32(file, 371), zlibCrc(file));
        int at = 375;
        for (const QByteArray &n : {n5, n6, n7}) {
            QCOMPARE(BinToInt(file, at + 1, 2), qint64(201));
            QCOMPARE(BinToInt(file, at + 3, 2), qint64(n.size()));
            QCOMPARE(file.mid(at + 4, n.size()), n);
            at += 4 + int(n.size());
        }

        // Any byte outside the CRC field changes the CRC; the field itself does not enter it.
        QByteArray changed = file;
        changed[100] = 'x';
        QVERIFY(zlibCrc(changed) != le32(file, 371));
        changed = file;
        changed[372] = char(~changed.at(372));
        QCOMPARE(zlibCrc(changed), le32(file, 371));
    }

    void oemConversion()
    {
        // Ё, №, a Latin letter; the euro sign has no place in code page 866.
        QCOMPARE(AnsiToOem(QByteArray("\xA8\xB9" "A\x88", 4)), QByteArray::fromHex("F0FC413F"));
        QCOMPARE(AnsiToOem(TextToAnsiBytes(QStringLiteral("Отчет о реализации"))),
                 QByteArray::fromHex("8ee2e7a5e220ae20e0a5a0aba8a7a0e6a8a8"));
        QCOMPARE(AddFinalSpaces("abc", 5), QByteArray("abc  "));
        QCOMPARE(AddFinalSpaces("abcdef", 4), QByteArray("abcd"));
    }

    void saving()
    {
        QTemporaryDir dir;
        TFNNotificationArchive empty("p", "r", "s", 4);
        const QString name = dir.filePath(QStringLiteral("empty.crpt2"));
        QCOMPARE(errorOf([&] { empty.SaveToFile(name); }), QStringLiteral("Нет ни одного уведомления"));
        QVERIFY(!QFile::exists(name));

        TFNNotificationArchive archive("p", "r", "s", 4);
        archive.Add(1, notification("\x01\x00", "one"));
        const QString good = dir.filePath(QStringLiteral("good.crpt2"));
        archive.SaveToFile(good);
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), archive.FileData());

        // A file that cannot be written: an error naming it, and no file.
        const QString bad = dir.filePath(QStringLiteral("no such folder/a.crpt2"));
        QVERIFY(errorOf([&] { archive.SaveToFile(bad); }).contains(bad));
        QVERIFY(!QFile::exists(bad));
    }
};

QTEST_GUILESS_MAIN(tst_untFNNotificationArchive)
#include "tst_untFNNotificationArchive.moc"
