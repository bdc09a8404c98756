#pragma once
// The notification archive: the marking notifications read out of the fiscal storage, checked against their
// own checksums and written into the "Отчет о реализации маркированного товара" file handed to the marking
// system.
//
// The file (integers little-endian):
//   0   66  title, padded with blanks, OEM code page (866)
//   66  256 program name, padded with blanks or cut, OEM code page
//   322 20  registration number, padded with blanks or cut
//   342 16  fiscal storage serial number, padded with blanks or cut
//   358 1   low byte of the fiscal document format version
//   359 4   number of the first notification
//   363 4   number of the last notification
//   367 4   count of notifications
//   371 4   CRC-32 (zlib's) of every byte of the file but these four
//   375 ... one record per notification: tag 201 (16-bit), length (16-bit), the notification's bytes

#include "CodePages.h"
#include "Notifications.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tessarin {

class TFNNotificationArchive
{
    Q_DECLARE_TR_FUNCTIONS(tessarin::TFNNotificationArchive)
public:
    static constexpr int kHeaderSize = 375;
    static constexpr int kCRCOffset = 371;

    // Single-byte texts (ANSI code page).
    TFNNotificationArchive(const QByteArray &AProgName, const QByteArray &ARNM, const QByteArray &AFNSerial,
                           int AFFDVersion);

    // Appends a notification; when its stored checksum differs from its CRC, raises tessarin::Exception
    // "Уведомление <number>: неверная контрольная сумма" (the notification stays in the list).
    TNotification *Add(int ANumber, const QByteArray &AData);
    int Count() const { return FNotifications.Count(); }
    TNotification *Items(int Index) const { return FNotifications.Items(Index); }
    TNotifications &Notifications() { return FNotifications; }

    // The file's bytes. An archive without notifications raises "Нет ни одного уведомления".
    QByteArray FileData() const;
    // Writes the file whole or not at all (an existing file is replaced only by a completely written one);
    // a failure raises tessarin::Exception naming the file.
    void SaveToFile(const QString &FileName) const;

private:
    QByteArray FProgName;
    QByteArray FRNM;
    QByteArray FFNSerial;
    int FFFDVersion;
    TNotifications FNotifications;
};

// The text's first Length bytes; a shorter text padded with blanks to exactly Length.
QByteArray AddFinalSpaces(const QByteArray &Text, int Length);

} // namespace tessarin
