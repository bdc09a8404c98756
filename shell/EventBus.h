#pragma once
// A small publish/subscribe of named channels. A worker thread posts a text on a channel; every subscriber of
// the channel gets it on the subscriber's own thread (a page: the GUI thread), one call per post, in the
// order of posting. After Unsubscribe returns no post reaches the subscriber any more: a post still on its
// way is dropped. A subscriber unsubscribes before it is destroyed (a destroyed one is dropped as well).

#include <QList>
#include <QString>

#include <functional>
#include <mutex>

class QObject;

namespace tessarin {

class TEventBus
{
public:
    using THandler = std::function<void(const QString &Message)>;

    // The program's bus.
    static TEventBus &Default();

    // The handler runs on the subscriber's thread for every later post on the channel.
    void Subscribe(const QString &Channel, QObject *Subscriber, THandler Handler);
    // Ends every subscription of the object (all channels).
    void Unsubscribe(QObject *Subscriber);
    // From any thread: hands the message to every subscriber of the channel.
    void Post(const QString &Channel, const QString &Message);
    int SubscriberCount(const QString &Channel) const;

private:
    struct TSubscription
    {
        quint64 Id = 0;
        QString Channel;
        QObject *Subscriber = nullptr;
        THandler Handler;
    };
    bool IsActive(quint64 Id) const;

    mutable std::mutex FLock;
    QList<TSubscription> FSubscriptions;
    quint64 FNextId = 1;
};

} // namespace tessarin
