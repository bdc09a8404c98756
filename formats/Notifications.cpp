/*
 * Keeps raw notifications in an owning list and turns each one into a checksum and a
 * length-prefixed record. A notification and its list are linked both ways: the list's InsertItem
 * and RemoveItem set the item's FOwner, while SetOwner and the destructor go through them, so
 * FList and FOwner change together.
 */
#include "Notifications.h"

#include "BinUtils.h"
#include "Exceptions.h"

namespace tessarin {

namespace {
constexpr int kNotificationTag = 201;
} // namespace

QByteArray Int2ValueTLV(qint64 Value, int Size)
{
    if (Size < 1 || Size > 8)
        throw Exception(QCoreApplication::translate("tessarin::TNotification", "Слишком большие данные"));
    return IntToBin(Value, Size);
}

// ---- TNotification ----------------------------------------------------------------------------------------

TNotification::TNotification(TNotifications *AOwner)
{
    SetOwner(AOwner);
}

TNotification::~TNotification()
{
    SetOwner(nullptr);
}

// Leaves the old list before joining the new one. Comparing the owners first keeps a repeated call
// from appending the item twice.
void TNotification::SetOwner(TNotifications *AOwner)
{
    if (AOwner == FOwner)
        return;
    if (FOwner)
        FOwner->RemoveItem(this);
    if (AOwner)
        AOwner->InsertItem(this);
}

quint16 NotificationCRC(const QByteArray &Data)
{
    // Takes the bytes at indexes 0–1 and from 4 onward: for a 6-byte notification, indexes 0, 1, 4
    // and 5.
    return CRCCITT16(Data.left(2) + Data.mid(4));
}

quint16 TNotification::GetCRC() const
{
    return NotificationCRC(FData);
}

quint16 TNotification::StoredCRC() const
{
    return quint16(BinToInt(FData, 3, 2));
}

QByteArray TNotification::GetData() const
{
    // The record's length field has 16 bits: a longer notification cannot be written whole.
    if (FData.size() > 0xFFFF)
        throw Exception(tr("Уведомление %1 длиннее 65535 байт").arg(FNumber));
    return Int2ValueTLV(kNotificationTag, 2) + Int2ValueTLV(FData.size(), 2) + FData;
}

// ---- TNotifications ---------------------------------------------------------------------------------------

TNotifications::~TNotifications()
{
    Clear();
}

void TNotifications::InsertItem(TNotification *Item)
{
    FList.append(Item);
    Item->FOwner = this;
}

void TNotifications::RemoveItem(TNotification *Item)
{
    Item->FOwner = nullptr;
    FList.removeOne(Item);
}

void TNotifications::Clear()
{
    // Each delete runs the destructor, which takes the item out of FList, so every pass shrinks
    // the list until it is empty.
    while (!FList.isEmpty())
        delete FList.constFirst();
}

} // namespace tessarin
