/*
 * Builds the marking-notification archive file in memory and writes it to disk. Add checks each
 * notification against its stored checksum as it joins the list. FileData lays out the fixed
 * header, appends each notification's record in list order, then patches the CRC-32 into the
 * header. The CRC field is written as zeros first and filled in last, so every other byte must be
 * in place before the checksum is computed.
 */
#include "untFNNotificationArchive.h"

#include "BinUtils.h"
#include "Exceptions.h"
#include "FileUtils.h"


#include <zlib.h>

namespace tessarin {

namespace {

const char *const kTitle = "Отчет о реализации маркированного товара";

// Continues a zlib CRC over bytes [from, to) of data. Passing one call's result into the next
// gives the CRC of both ranges joined, without copying them.
quint32 Crc32(const QByteArray &data, qsizetype from, qsizetype to, quint32 crc)
{
    return quint32(crc32(uLong(crc), reinterpret_cast<const Bytef *>(data.constData() + from), uInt(to - from)));
}

} // namespace

QByteArray AddFinalSpaces(const QByteArray &Text, int Length)
{
    if (Text.size() >= Length)
        return Text.left(Length);
    return Text + QByteArray(Length - Text.size(), ' ');
}

TFNNotificationArchive::TFNNotificationArchive(const QByteArray &AProgName, const QByteArray &ARNM,
                                               const QByteArray &AFNSerial, int AFFDVersion)
    : FProgName(AProgName), FRNM(ARNM), FFNSerial(AFNSerial), FFFDVersion(AFFDVersion)
{
}

TNotification *TFNNotificationArchive::Add(int ANumber, const QByteArray &AData)
{
    auto *item = new TNotification(&FNotifications);
    item->SetNumber(ANumber);
    item->SetData(AData);
    if (item->StoredCRC() != item->GetCRC())
        throw Exception(tr("Уведомление %1: неверная контрольная сумма").arg(ANumber));
    return item;
}

QByteArray TFNNotificationArchive::FileData() const
{
    const int count = FNotifications.Count();
    if (count == 0)
        throw Exception(tr("Нет ни одного уведомления"));
    QByteArray data;
    data.reserve(kHeaderSize + count * 64);
    data += AnsiToOem(AddFinalSpaces(TextToAnsiBytes(QString::fromUtf8(kTitle)), 66));
    data += AnsiToOem(AddFinalSpaces(FProgName, 256));
    data += AddFinalSpaces(FRNM, 20);
    data += AddFinalSpaces(FFNSerial, 16);
    data += char(FFFDVersion & 0xFF);
    // The first and last numbers are those of the first and last items in list order, as they were
    // added, not the smallest and largest.
    data += IntToBin(FNotifications.Items(0)->Number(), 4);
    data += IntToBin(FNotifications.Items(count - 1)->Number(), 4);
    data += IntToBin(count, 4);
    // A placeholder for the CRC at kCRCOffset: the count field starts at 367 and takes 4 bytes, so
    // the CRC starts at 371.
    data += IntToBin(0, 4);
    for (int i = 0; i < count; ++i)
        data += FNotifications.Items(i)->GetData();
    // CRC-32 of the whole file without its own field.
    quint32 crc = Crc32(data, 0, kCRCOffset, quint32(crc32(0, nullptr, 0)));
    // The CRC skips bytes 371 to 374: for a 500-byte file it covers bytes 0 to 370, then 375 to
    // 499.
    crc = Crc32(data, kHeaderSize, data.size(), crc);
    data.replace(kCRCOffset, 4, IntToBin(crc, 4));
    return data;
}

void TFNNotificationArchive::SaveToFile(const QString &FileName) const
{
    WriteFileData(FileName, FileData());
}

} // namespace tessarin
