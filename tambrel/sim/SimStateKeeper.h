#pragma once
// The writer that keeps a register's state in its file as the register changes, off the commands' path:
// a command given marks the state (touch) and goes on; a short while later the writer runs the write it was
// given (which writes the state when it changed), so that the commands of that while go out in one write and
// none waits for the file. The writer's thread starts at the first request.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Tambrel::Sim {

class StateKeeper
{
public:
    // How long after a command the write begins at most (the commands of that while join it).
    static constexpr std::chrono::milliseconds kDelay{250};

    // write: writes the state when it changed; prepare: makes ready what the first write needs.
    StateKeeper(std::function<void()> write, std::function<void()> prepare);
    ~StateKeeper(); // stop()
    StateKeeper(const StateKeeper &) = delete;
    StateKeeper &operator=(const StateKeeper &) = delete;

    // A command was given: the write follows within kDelay. Cheap: a flag under a lock that no write holds.
    void touch();
    // Runs prepare on the writer now (a register was started: its state is made ready before it changes).
    void prepareSoon();
    // Forgets the touches not yet written (the register they were of was replaced).
    void cancel();
    // Ends the writer, waiting for a write under way; touches from then on are not written by it.
    void stop();

private:
    void startLocked();
    void run();

    const std::function<void()> m_write;
    const std::function<void()> m_prepare;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_touched = false;
    bool m_prepareWanted = false;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace Tambrel::Sim
