// Announcements of the simulated registers on the local network: one sender thread per process.
#include "SimAnnounce.h"

#include "SimDevice.h"

#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Tambrel::Sim {

namespace {

AnnounceSettings initialSettings()
{
    AnnounceSettings s;
    // Announcing is on unless TAMBREL_SIM_ANNOUNCE is exactly "0"; an unset variable or any other
    // value leaves it on.
    s.enabled = qgetenv("TAMBREL_SIM_ANNOUNCE") != "0";
    return s;
}

bool isNumericAddress(const QString &host)
{
    in_addr address{};
    return inet_pton(AF_INET, host.toLatin1().constData(), &address) == 1;
}

class Announcer
{
public:
    Announcer() : m_settings(initialSettings())
    {
        SimWorld::instance(); // the world outlives the sender (statics go in reverse order)
    }

    ~Announcer()
    {
        {
            std::lock_guard lock(m_mutex);
            // The flag is set under the mutex so that the wait predicate in run() sees it; the
            // notify then wakes the thread at once and the join waits for its socket to close.
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    AnnounceSettings settings()
    {
        std::lock_guard lock(m_mutex);
        return m_settings;
    }

    void setSettings(const AnnounceSettings &settings)
    {
        {
            std::lock_guard lock(m_mutex);
            m_settings = settings;
            // The period is raised to at least 10 ms (0 or a negative value becomes 10), so the
            // sender's wait never turns into a busy loop.
            m_settings.periodMs = qMax(10, settings.periodMs);
        }
        m_wake.notify_all();
        // Switching off does not stop the thread: run() keeps waiting but skips sending. Switching
        // on again finds the thread still joinable, so start() does nothing and the notify above
        // resumes it.
        if (settings.enabled)
            start();
    }

    void start()
    {
        std::lock_guard lock(m_mutex);
        // A joinable thread means the sender is already running, so repeated calls start at most
        // one thread per process; nothing starts while disabled.
        if (!m_settings.enabled || m_thread.joinable())
            return;
        m_thread = std::thread([this] { run(); });
    }

private:
    void run()
    {
        // The socket lives as long as the thread; if it cannot be opened, the loop still follows
        // setting changes but sends nothing.
        const int sock = ::socket(AF_INET, SOCK_DGRAM, 0);
        std::unique_lock lock(m_mutex);
        while (!m_quit) {
            // The copy lets the predicate detect a change. The mutex is released while sending so
            // setters are not held up by a round.
            const AnnounceSettings s = m_settings;
            if (s.enabled && sock >= 0) {
                lock.unlock();
                announceAll(sock, s.port);
                lock.lock();
            }
            // Woken early when the settings change or the process ends.
            m_wake.wait_for(lock, std::chrono::milliseconds(s.periodMs), [&] {
                return m_quit || m_settings.enabled != s.enabled || m_settings.periodMs != s.periodMs
                    || m_settings.port != s.port;
            });
        }
        lock.unlock();
        if (sock >= 0)
            ::close(sock);
    }

    // One datagram per register standing on a TCP address (a register reachable under several names is
    // announced once, by its numeric address where it has one).
    static void announceAll(int sock, quint16 port)
    {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        QList<SimWorld::TcpPlace> places = SimWorld::instance().tcpPlaces();
        // The comparator is true only for a numeric host before a non-numeric one, so numeric
        // addresses move first while the original order is kept otherwise.
        std::stable_sort(places.begin(), places.end(), [](const SimWorld::TcpPlace &a, const SimWorld::TcpPlace &b) {
            return isNumericAddress(a.host) && !isNumericAddress(b.host);
        });
        // Only the first place seen for each device is sent, which after the sort is its numeric
        // address where it has one.
        QSet<const SimDevice *> announced;
        for (const SimWorld::TcpPlace &place : std::as_const(places)) {
            if (!place.device || announced.contains(place.device.get()))
                continue;
            announced.insert(place.device.get());
            QString serial;
            {
                std::lock_guard deviceLock(place.device->mutex);
                serial = place.device->serialNumber.trimmed();
            }
            const QByteArray datagram = announcementDatagram(serial, place.host, place.port);
            ::sendto(sock, datagram.constData(), size_t(datagram.size()), 0,
                     reinterpret_cast<const sockaddr *>(&target), sizeof target);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    AnnounceSettings m_settings;
    bool m_quit = false;
    std::thread m_thread;
};

Announcer &announcer()
{
    // A function-local static, built on first use of any announcement function and destroyed at
    // process exit.
    static Announcer instance;
    return instance;
}

} // namespace

AnnounceSettings announceSettings()
{
    return announcer().settings();
}

void setAnnounceSettings(const AnnounceSettings &settings)
{
    announcer().setSettings(settings);
}

QByteArray announcementDatagram(const QString &serial, const QString &address, int port)
{
    return QStringLiteral("SN=%1;IP=%2; port=%3").arg(serial, address).arg(port).toLatin1();
}

void startAnnouncing()
{
    announcer().start();
}

} // namespace Tambrel::Sim
