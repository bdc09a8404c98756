#pragma once
// A string shared between a worker thread and the GUI thread: every read and write holds the lock.

#include <QString>

#include <mutex>

namespace orvelle {

class TThreadString
{
public:
    TThreadString() = default;
    explicit TThreadString(const QString &value) : FValue(value) {}
    TThreadString(const TThreadString &) = delete;
    TThreadString &operator=(const TThreadString &) = delete;

    QString Value() const
    {
        std::lock_guard lock(FLock);
        return FValue;
    }
    void SetValue(const QString &value)
    {
        std::lock_guard lock(FLock);
        FValue = value;
    }

private:
    QString FValue;
    mutable std::mutex FLock;
};

} // namespace orvelle
