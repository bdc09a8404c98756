// Marking notifications as the fiscal storage hands them out (any bytes, any length) and the notification
// archive file made of them.
// Properties: a notification is refused exactly when the checksum it carries differs from its CRC, and stays
// in the list either way; an archive is made exactly when it holds notifications of at most 65535 bytes;
// the archive file read back gives its header (texts padded or cut to their fields,
// the first and last numbers, the count), every notification's bytes in order, and a CRC-32 that matches the
// file; a character converted to the OEM code page converts back to itself or becomes "?".

#include "BinUtils.h"
#include "CodePages.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "untFNNotificationArchive.h"

#include <zlib.h>

#include <algorithm>

using namespace tessarin;

namespace {

// The little-endian number of size bytes at offset at (from 0).
quint32 le(const QByteArray &data, qsizetype at, int size) { return quint32(BinToInt(data, int(at) + 1, size)); }

quint32 fileCrc(const QByteArray &file)
{
    const QByteArray without = file.left(TFNNotificationArchive::kCRCOffset) + file.mid(TFNNotificationArchive::kHeaderSize);
    return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(without.constData()), uInt(without.size())));
}

// A text field: the text's first bytes, then blanks.
bool paddedField(const QByteArray &field, const QByteArray &text)
{
    const QByteArray front = text.left(field.size());
    return field.startsWith(front) && field.mid(front.size()) == QByteArray(field.size() - front.size(), ' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Reader in(data, size);
    const QByteArray program = in.bytes(in.byte() + 8);
    const QByteArray rnm = in.bytes(in.byte() % 32);
    const QByteArray serial = in.bytes(in.byte() % 24);
    const int ffd = int(in.byte()) | (int(in.byte()) << 8);
    TFNNotificationArchive archive(program, rnm, serial, ffd);

    const QByteArray oem = AnsiToOem(program);
    FUZZ_CHECK(oem.size() == program.size());
    for (qsizetype i = 0; i < oem.size(); ++i)
        FUZZ_CHECK(Char866To1251(quint8(oem[i])) == quint8(program[i]) || oem[i] == '?');

    QList<int> numbers;
    QList<QByteArray> notifications;
    while (!in.empty() && notifications.size() < 16) {
        const int number = int(in.u64() & 0x7FFFFFFF);
        const quint8 kind = in.byte();
        // Short ones, or (bit 6) ones about the longest a record's 16-bit length holds, a little over it too.
        QByteArray bytes = in.bytes((kind & 0x40) ? 65504 + (kind & 0x3F) : (kind & 0x3F));
        // Most notifications carry their right checksum, as the storage gives them.
        if (!(kind & 0x80) && bytes.size() >= 4)
            bytes.replace(2, 2, IntToBin(NotificationCRC(bytes), 2));
        const bool valid = quint16(bytes.size() >= 4 ? le(bytes, 2, 2) : 0) == NotificationCRC(bytes);
        bool refused = false;
        try {
            archive.Add(number, bytes);
        } catch (const Exception &) {
            refused = true;
        }
        FUZZ_CHECK(refused == !valid);
        numbers << number;
        notifications << bytes;
        FUZZ_CHECK(archive.Count() == notifications.size());
    }

    // A file holds at least one notification, each at most 65535 bytes long.
    const bool fileable = !notifications.isEmpty()
                          && std::all_of(notifications.begin(), notifications.end(),
                                         [](const QByteArray &bytes) { return bytes.size() <= 65535; });
    QByteArray file;
    try {
        file = archive.FileData();
    } catch (const Exception &) {
        FUZZ_CHECK(!fileable);
        return 0;
    }
    FUZZ_CHECK(fileable);
    FUZZ_CHECK(file.size() >= TFNNotificationArchive::kHeaderSize);
    FUZZ_CHECK(file.mid(66, 256) == AnsiToOem(AddFinalSpaces(program, 256)));
    FUZZ_CHECK(paddedField(file.mid(322, 20), rnm));
    FUZZ_CHECK(paddedField(file.mid(342, 16), serial));
    FUZZ_CHECK(quint8(file.at(358)) == quint8(ffd));
    FUZZ_CHECK(le(file, 359, 4) == quint32(numbers.first()));
    FUZZ_CHECK(le(file, 363, 4) == quint32(numbers.last()));
    FUZZ_CHECK(le(file, 367, 4) == quint32(notifications.size()));
    FUZZ_CHECK(le(file, TFNNotificationArchive::kCRCOffset, 4) == fileCrc(file));
    qsizetype at = TFNNotificationArchive::kHeaderSize;
    for (const QByteArray &bytes : std::as_const(notifications)) {
        FUZZ_CHECK(file.size() - at >= 4);
        FUZZ_CHECK(le(file, at, 2) == 201);
        FUZZ_CHECK(le(file, at + 2, 2) == quint32(bytes.size()));
        FUZZ_CHECK(file.mid(at + 4, bytes.size()) == bytes);
        at += 4 + bytes.size();
    }
    FUZZ_CHECK(at == file.size());
    return 0;
}
