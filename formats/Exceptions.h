#pragma once
// Exceptions of the programs: a failure whose message is shown to the user, and the silent abort that
// ends a page handler without a message.

#include <QString>

#include <exception>
#include <stdexcept>

namespace tessarin {

// A failure shown to the user by the application-wide error handler (input errors, conversion errors...).
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Ends the running handler silently (a non-zero result code; the status panel shows it).
class EAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

} // namespace tessarin
