#include "EventBus.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace tessarin {

namespace {

// A posted message is built on the posting thread and run on the receiver's thread. Qt's event queue orders
// the two under a lock of its own that ThreadSanitizer cannot see; this one, taken around the post and
// before the message runs, shows the order to it.
std::mutex g_handOff;

} // namespace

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
        std::lock_guard<std::mutex> handOff(g_handOff);
        QMetaObject::invokeMethod(
            s.Subscriber,
            [this, id, handler, Message] {
                { std::lock_guard<std::mutex> handedOver(g_handOff); }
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
