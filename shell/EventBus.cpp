#include "EventBus.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace tessarin {

TEventBus &TEventBus::Default()
{
    static TEventBus bus;
    return bus;
}

void TEventBus::Subscribe(const QString &Channel, QObject *Subscriber, THandler Handler)
{
    if (!Subscriber || !Handler)
        return;
    std::lock_guard<std::mutex> lock(FLock);
    const bool first = std::none_of(FSubscriptions.cbegin(), FSubscriptions.cend(),
                                    [Subscriber](const TSubscription &s) { return s.Subscriber == Subscriber; });
    FSubscriptions.append(TSubscription{FNextId++, Channel, Subscriber, std::move(Handler)});
    // A subscriber that is destroyed without unsubscribing is forgotten (on its own thread, as it goes).
    if (first)
        QObject::connect(Subscriber, &QObject::destroyed, [this, Subscriber] { Unsubscribe(Subscriber); });
}

void TEventBus::Unsubscribe(QObject *Subscriber)
{
    std::lock_guard<std::mutex> lock(FLock);
    FSubscriptions.removeIf([Subscriber](const TSubscription &s) { return s.Subscriber == Subscriber; });
}

void TEventBus::Post(const QString &Channel, const QString &Message)
{
    // Posted while the list is locked: an Unsubscribe that has returned cannot see a post to its object
    // being queued after it.
    std::lock_guard<std::mutex> lock(FLock);
    for (const TSubscription &s : std::as_const(FSubscriptions)) {
        if (s.Channel != Channel)
            continue;
        const quint64 id = s.Id;
        THandler handler = s.Handler;
        QMetaObject::invokeMethod(
            s.Subscriber,
            [this, id, handler, Message] {
                if (IsActive(id))
                    handler(Message);
            },
            Qt::QueuedConnection);
    }
}

int TEventBus::SubscriberCount(const QString &Channel) const
{
    std::lock_guard<std::mutex> lock(FLock);
    int n = 0;
    for (const TSubscription &s : FSubscriptions)
        if (s.Channel == Channel)
            ++n;
    return n;
}

bool TEventBus::IsActive(quint64 Id) const
{
    std::lock_guard<std::mutex> lock(FLock);
    return std::any_of(FSubscriptions.cbegin(), FSubscriptions.cend(),
                       [Id](const TSubscription &s) { return s.Id == Id; });
}

} // namespace tessarin
