#pragma once
// Long operations that run on the GUI thread: pauses that keep the window alive, and the retries of a
// command that the register answers "busy" (it is still printing the previous one).

#include <functional>

namespace tessarin {

// Waits the given time while processing window messages (stop buttons and other pages keep working).
void WaitProcessing(int Milliseconds);

// Calls the command again while it answers BusyCode, pausing between the tries, at most MaxTries times in
// all, and not after Stop (when given) has been set. Returns the last result (BusyCode when the register
// stayed busy).
struct TBusyRetry
{
    int BusyCode = 0x50;
    int MaxTries = 40;
    int PauseMs = 50;
    const bool *Stop = nullptr;
};
int RetryWhileBusy(const std::function<int()> &Command, const TBusyRetry &Retry = {});

} // namespace tessarin
