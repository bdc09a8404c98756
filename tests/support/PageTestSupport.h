#pragma once
// Driving a page in a test: a fresh driver object and register world per test, what the status panel
// shows after an operation, the report memo's lines, clicks by control name and the driver's journal.

#include "TestEnvironment.h"
#include "untDriver.h"
#include "untPages.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace PageTest {

// The driver object starts anew (its defaults, no connection) in a default world of registers.
inline void freshDriver()
{
    tessarin::FreeDriver();
    TestEnvironment::init();
}

// A test class's page, made anew for each test in a fresh driver and world, with the world's default register in
// `dev`. `setup` runs before the page is made (settings the page reads, the register's state); it may place
// another register in `dev`. A test class derives from it next to QObject and calls openPage() (or makePage(), for
// a page it shows later or not at all) in init() and closePage() in cleanup().
template<class T>
class PageFixture
{
protected:
    std::unique_ptr<T> page;
    std::shared_ptr<Tambrel::Sim::SimDevice> dev;

    void makePage(const std::function<void()> &setup = nullptr)
    {
        freshDriver();
        dev = Tambrel::Sim::SimWorld::instance().defaultDevice();
        if (setup)
            setup();
        page = std::make_unique<T>();
    }
    void openPage(const std::function<void()> &setup = nullptr)
    {
        makePage(setup);
        page->show();
    }
    // The page first (its workers may still be calling the register), then the test's hold on the register.
    void closePage()
    {
        page.reset();
        dev.reset();
    }
};

// Follows the page notifier as the main window's status panel does: cleared at the start of an operation,
// "(code) description" of the operation's result at its end (the driver's last, unless the page kept another).
class StatusPanel
{
public:
    StatusPanel()
    {
        tessarin::PageNotifier().OnChange = [this](QObject *, tessarin::TChangeType change) {
            if (change == tessarin::ctStart) {
                ++starts;
                result.clear();
                input.clear();
            } else {
                ++stops;
                const tessarin::TCallResult shown = tessarin::PageNotifier().OperationResult(tessarin::Driver());
                result = QStringLiteral("(%1) %2").arg(shown.Code).arg(shown.Description);
                input = shown.Input;
            }
        };
    }
    ~StatusPanel() { tessarin::PageNotifier().OnChange = nullptr; }
    StatusPanel(const StatusPanel &) = delete;
    StatusPanel &operator=(const StatusPanel &) = delete;

    QString result;
    QString input; // the bytes sent
    int starts = 0;
    int stops = 0;
};

// The notes the status line gets (a run stopped, an operation refused), in order.
class StatusNotes
{
public:
    StatusNotes()
    {
        tessarin::PageNotifier().OnStatus = [this](const QString &text) { notes.append(text); };
    }
    ~StatusNotes() { tessarin::PageNotifier().OnStatus = nullptr; }
    StatusNotes(const StatusNotes &) = delete;
    StatusNotes &operator=(const StatusNotes &) = delete;
    QStringList notes;
};

// Errors the application would show in a message box.
class ShownErrors
{
public:
    ShownErrors()
    {
        tessarin::SetErrorHandler([this](const QString &message) { messages.append(message); });
    }
    ~ShownErrors() { tessarin::SetErrorHandler(nullptr); }
    QStringList messages;
};

template<class T = QWidget>
T *control(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("control %s not found", name);
    return w;
}

inline void click(QWidget *page, const char *name) { control<QAbstractButton>(page, name)->click(); }

inline QStringList memoLines(QWidget *page, const char *name = "Memo")
{
    const QString text = control<QPlainTextEdit>(page, name)->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// A button that stops its page's own run ("Прервать"), not a command to the register: named btnStop...
// or btnInterrupt.
inline bool isRunStopButton(const QAbstractButton *b)
{
    static const QRegularExpression name(QStringLiteral("^btn(Stop\\w*|Interrupt)$"));
    return name.match(b->objectName()).hasMatch();
}

// With nothing running (after an operation, the frame has given the buttons back): every push button of
// the page is enabled, but the stop buttons, which are enabled only while their run runs.
inline bool buttonsEnabled(QWidget *page)
{
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (qobject_cast<QPushButton *>(b) && b->isEnabled() == isRunStopButton(b))
            return false;
    return true;
}

inline QStringList methods()
{
    QStringList names;
    for (const Tambrel::JournalEntry &e : tessarin::Driver().journal())
        names.append(e.method);
    return names;
}

// "Name=value" of every property written before each call, in order, with the call: "Name=value Method".
inline QStringList journalText()
{
    QStringList lines;
    for (const Tambrel::JournalEntry &e : tessarin::Driver().journal()) {
        QStringList parts;
        for (const auto &[name, value] : e.writes)
            parts.append(name + QLatin1Char('=') + value.toString());
        parts.append(e.method);
        lines.append(parts.join(QLatin1Char(' ')));
    }
    return lines;
}

// Closes the window a page stands in once the driver's journal holds `count` calls of `method`, as a user
// closes it while a run goes on. Meanwhile every command of the world's default register takes a little
// longer than a run lets pass between two rounds of window messages, so the close comes right after that call.
class CloseWindowAfter
{
public:
    CloseWindowAfter(QWidget *page, const QString &method, int count = 1)
        : m_device(Tambrel::Sim::SimWorld::instance().defaultDevice())
    {
        m_device->internals.latencyUs = 110000;
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, page, [this, page, method, count] {
            if (methods().count(method) >= count) {
                m_timer.stop();
                page->window()->close();
            }
        });
        m_timer.start();
    }
    ~CloseWindowAfter() { m_device->internals.latencyUs = 0; }
    CloseWindowAfter(const CloseWindowAfter &) = delete;
    CloseWindowAfter &operator=(const CloseWindowAfter &) = delete;

private:
    std::shared_ptr<Tambrel::Sim::SimDevice> m_device;
    QTimer m_timer;
};

// The counts of driver calls journalled when the window's messages ran (a zero timer's turns) during `run`,
// each count once, on a register whose every command takes a little longer than a run lets pass between two
// rounds of messages: {1, 2, ..., n-1} for a handler of n calls that lets them run between every two calls.
inline QList<int> callsWhenMessagesRan(const std::function<void()> &run)
{
    const auto device = Tambrel::Sim::SimWorld::instance().defaultDevice();
    device->internals.latencyUs = 110000;
    QList<int> seen;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        const int calls = int(tessarin::Driver().journal().size());
        if (seen.isEmpty() || seen.last() != calls)
            seen.append(calls);
    });
    timer.start();
    run();
    timer.stop();
    device->internals.latencyUs = 0;
    return seen;
}

// A report line: a blank, the name padded to the width, ": " and the value.
inline QString line(const QString &name, const QString &value, int width)
{
    return QLatin1Char(' ') + name.leftJustified(width, QLatin1Char(' ')) + QStringLiteral(": ") + value;
}

inline QString separator() { return QLatin1Char(' ') + QString(40, QLatin1Char('-')); }

inline QString yesNo(bool value) { return value ? QStringLiteral("[да]") : QStringLiteral("[нет]"); }

} // namespace PageTest
