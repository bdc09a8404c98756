#pragma once
// Two threads use one driver object, each writing a property and then calling the method that reads it. The
// first holds the object's sequence from its write to its call and lets the second start in between: with
// the lock in force, the second waits, and the journal shows the two calls whole, 1001 first, then 2002.
#include "SequenceLock.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

template<class DriverOf>
void RunTwoTagSequences(DriverOf driver)
{
    std::promise<void> inside;
    std::atomic<bool> go{false};
    std::thread worker([&] {
        const tessarin::TDriverSequence sequence;
        driver().setTagNumber(1001);
        inside.set_value();
        for (int i = 0; i < 2000 && !go; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        driver().FNSendTag();
    });
    inside.get_future().wait();
    std::thread other([&] {
        driver().setTagNumber(2002);
        driver().FNSendTag();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    go = true;
    worker.join();
    other.join();
}
