// The event bus: posts from another thread reach a subscriber on its own thread, in order, on its channel
// only; after Unsubscribe (or the subscriber's end) nothing reaches it, not even a post already on its way.
#include "EventBus.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <thread>

using namespace tessarin;

namespace {

class TSubscriber : public QObject
{
public:
    explicit TSubscriber(const QString &channel)
    {
        TEventBus::Default().Subscribe(channel, this, [this](const QString &m) {
            messages << m;
            threads << QThread::currentThread();
        });
    }
    QStringList messages;
    QList<QThread *> threads;
};

} // namespace

class tst_EventBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void postsFromAWorker()
    {
        TSubscriber a(QStringLiteral("ReadEvent"));
        TSubscriber other(QStringLiteral("Other"));
        std::thread worker([] {
            for (int i = 1; i <= 50; ++i)
                TEventBus::Default().Post(QStringLiteral("ReadEvent"), QString::number(i));
        });
        worker.join();
        QVERIFY(a.messages.isEmpty()); // delivered by the subscriber's own event loop
        QTRY_COMPARE(a.messages.size(), 50);
        QCOMPARE(a.messages.first(), QStringLiteral("1"));
        QCOMPARE(a.messages.last(), QStringLiteral("50"));
        for (int i = 0; i < 50; ++i)
            QCOMPARE(a.messages.at(i), QString::number(i + 1));
        QVERIFY(std::all_of(a.threads.cbegin(), a.threads.cend(), [](QThread *t) { return t == QThread::currentThread(); }));
        QVERIFY(other.messages.isEmpty());
        TEventBus::Default().Unsubscribe(&a);
        TEventBus::Default().Unsubscribe(&other);
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 0);
    }

    // Subscribers are counted on their channel; one without a handler is no subscriber, and a post to its
    // channel reaches nobody.
    void subscribersPerChannelAndOnlyWithAHandler()
    {
        TSubscriber a(QStringLiteral("CountA"));
        TSubscriber b1(QStringLiteral("CountB"));
        TSubscriber b2(QStringLiteral("CountB"));
        QObject noHandler;
        TEventBus::Default().Subscribe(QStringLiteral("CountC"), &noHandler, TEventBus::THandler());
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("CountA")), 1);
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("CountB")), 2);
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("CountC")), 0);
        TEventBus::Default().Post(QStringLiteral("CountC"), QStringLiteral("lost"));
        QCoreApplication::processEvents();
    }

    void unsubscribeDropsPostsOnTheirWay()
    {
        TSubscriber a(QStringLiteral("ReadEvent"));
        TEventBus::Default().Post(QStringLiteral("ReadEvent"), QStringLiteral("late"));
        TEventBus::Default().Unsubscribe(&a);
        QCoreApplication::processEvents();
        QVERIFY(a.messages.isEmpty());

        auto *gone = new TSubscriber(QStringLiteral("ReadEvent"));
        TEventBus::Default().Post(QStringLiteral("ReadEvent"), QStringLiteral("late"));
        delete gone; // without unsubscribing
        QCOMPARE(TEventBus::Default().SubscriberCount(QStringLiteral("ReadEvent")), 0);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(tst_EventBus)
#include "tst_EventBus.moc"
