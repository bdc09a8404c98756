#pragma once
// Long listings that run on the GUI thread (full status, register lists): they let pending window
// messages run between driver steps so that the page's "Прервать" works, and end early with a last memo
// line instead of an error box.

#include "Exceptions.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace tessarin {

// Ends a listing silently, like EAbort; the listing writes Line() as its last memo line.
class EListingAbort : public EAbort
{
public:
    explicit EListingAbort(const QString &line) : m_line(line) {}
    QString Line() const { return m_line; }

private:
    QString m_line;
};

// "<Прервано пользователем>"
QString UserAbortLine();
// "<Прервано в результате ошибки: %d %s>"
QString ErrorAbortLine(int ResultCode, const QString &Description);
// The text of a silent abort that carries no line of its own (a failed driver step passed to Check).
QString SilentAbortLine();

// Lets pending window messages run, user input included (the running page has disabled its other
// buttons). Messages run about ten times a second, so a listing of many short driver steps does not spend
// its time repainting; the first call always lets them run.
class TMessagePump
{
public:
    // BeforeMessages runs first when the messages run this time (a listing puts its lines on screen).
    void Pump(const std::function<void()> &BeforeMessages = {});

private:
    QElapsedTimer FLast;
};

} // namespace tessarin
