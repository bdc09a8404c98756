#pragma once
// Marking notifications as read out of the fiscal storage: one notification (its number and raw bytes, with
// its checksum and its TLV record) and the list that owns them.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

namespace tessarin {

class TNotifications;

class TNotification
{
    Q_DECLARE_TR_FUNCTIONS(tessarin::TNotification)
public:
    // Joins the owner's list (when one is given).
    explicit TNotification(TNotifications *AOwner);
    ~TNotification(); // leaves its list
    TNotification(const TNotification &) = delete;
    TNotification &operator=(const TNotification &) = delete;

    // Moves the notification from its list to another (nothing when the owner does not change).
    void SetOwner(TNotifications *AOwner);
    TNotifications *Owner() const { return FOwner; }

    int Number() const { return FNumber; }
    void SetNumber(int Value) { FNumber = Value; }
    const QByteArray &Data() const { return FData; }
    void SetData(const QByteArray &Value) { FData = Value; }

    // CRC-16/CCITT-FALSE over bytes 1 and 2 and bytes 5 to the end (counted from 1): the notification
    // without its own checksum.
    quint16 GetCRC() const;
    quint16 CRC() const { return GetCRC(); }
    // The checksum the notification carries: bytes 3 and 4, little-endian; 0 when it is shorter than 4 bytes.
    quint16 StoredCRC() const;
    // The archive record: tag 201 and the data's length, both 16-bit little-endian, then the data.
    QByteArray GetData() const;

private:
    friend class TNotifications;
    int FNumber = 0;
    QByteArray FData;
    TNotifications *FOwner = nullptr;
};

// Owns its notifications in insertion order; destroying the list destroys them.
class TNotifications
{
public:
    TNotifications() = default;
    ~TNotifications();
    TNotifications(const TNotifications &) = delete;
    TNotifications &operator=(const TNotifications &) = delete;

    int Count() const { return int(FList.size()); }
    TNotification *Items(int Index) const { return FList.at(Index); }
    void InsertItem(TNotification *Item); // appends it and becomes its owner
    void RemoveItem(TNotification *Item); // clears its owner and takes it out
    void Clear();

private:
    QList<TNotification *> FList;
};

// The checksum of a notification's bytes: CRC-16/CCITT-FALSE over bytes 1 and 2 and bytes 5 to the end
// (counted from 1), that is, without the checksum the notification carries in bytes 3 and 4.
quint16 NotificationCRC(const QByteArray &Data);

// The Size least significant bytes of Value, least significant first; a size outside 1..8 raises
// tessarin::Exception "Слишком большие данные".
QByteArray Int2ValueTLV(qint64 Value, int Size);

} // namespace tessarin
