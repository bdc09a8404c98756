#pragma once
// A string shared between a worker thread and the GUI thread: every read and write holds the lock.
//
// The value is kept in storage of its own and handed out as a copy with storage of its own, so no
// string data is ever shared between the threads: which thread frees a text never depends on the other.

#include <QString>

#include <mutex>

namespace orvelle {

// A copy of a string that shares no storage with it (a null string stays null).
inline QString DetachedCopy(const QString &value)
{
    return value.isNull() ? QString() : QString(value.constData(), value.size());
}

class TThreadString
{
public:
    TThreadString() = default;
    explicit TThreadString(const QString &value) : FValue(DetachedCopy(value)) {}
    TThreadString(const TThreadString &) = delete;
    TThreadString &operator=(const TThreadString &) = delete;

    QString Value() const
    {
        std::lock_guard lock(FLock);
        return DetachedCopy(FValue);
    }
    void SetValue(const QString &value)
    {
        QString copy = DetachedCopy(value);
        std::lock_guard lock(FLock);
        FValue.swap(copy);
    } // the old value goes here, after the lock, in this thread

private:
    QString FValue;
    mutable std::mutex FLock;
};

} // namespace orvelle
