#pragma once
// A stand-in for the wizard's main window in page tests: keeps the navigation buttons' states and, like
// the window, runs the current page's Next when "Далее >" is pressed while enabled.

#include "Exceptions.h"
#include "ParamPage.h"
#include "untController.h"

#include <QLabel>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvelle {

class TestWizardHost : public TWizardHost
{
public:
    TestWizardHost() { Controller().SetHost(this); }
    ~TestWizardHost() override
    {
        if (Controller().Host() == this)
            Controller().SetHost(nullptr);
        Controller().CurrentPage = nullptr;
    }

    TParamPages pages;
    bool nextEnabled = true;
    bool prevEnabled = true;
    bool homeEnabled = true;
    bool settingsEnabled = true;
    int nextPresses = 0; // "Далее >" presses that went through

    void Next() override
    {
        if (!nextEnabled || !Controller().CurrentPage)
            return;
        Controller().CurrentPage->Next();
        ++nextPresses;
    }
    void Prev() override {}
    void Home() override {}
    void EnableNext(bool v) override { nextEnabled = v; }
    void EnablePrev(bool v) override { prevEnabled = v; }
    void EnableHome(bool v) override { homeEnabled = v; }
    void EnableSettings(bool v) override { settingsEnabled = v; }
    TParamPages *Pages() const override { return const_cast<TParamPages *>(&pages); }
    TNavigation Navigation() const override { return {nextEnabled, prevEnabled, homeEnabled, settingsEnabled}; }
    void SetNavigation(const TNavigation &s) override
    {
        nextEnabled = s.next;
        prevEnabled = s.prev;
        homeEnabled = s.home;
        settingsEnabled = s.settings;
    }

    // Shows a page as the window does: buttons enabled first, then the page's show handler.
    void showPage(TParamPage *page)
    {
        nextEnabled = prevEnabled = homeEnabled = settingsEnabled = true;
        Controller().CurrentPage = page;
        page->show();
    }
};

// Collects the errors the pages report (instead of showing them) into a list while it lives; the error
// handler set before comes back when it ends. A test class keeps one from init() to cleanup().
class ErrorCapture
{
public:
    explicit ErrorCapture(QStringList &errors)
        : m_previous(SetErrorHandler([&errors](const QString &m) { errors << m; }))
    {
        errors.clear();
    }
    ~ErrorCapture() { SetErrorHandler(m_previous); }
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;

private:
    TErrorHandler m_previous;
};

// The text of the label that names the page's field (by its object name) as its buddy; empty when none does.
inline QString captionOf(QWidget *page, const char *field)
{
    QWidget *w = page->findChild<QWidget *>(QLatin1String(field));
    for (QLabel *label : page->findChildren<QLabel *>())
        if (w && label->buddy() == w)
            return label->text();
    return {};
}

// What a step raised: the message of a failure, "<abort>" for a silent abort, empty when it went through.
inline QString failure(const std::function<void()> &f)
{
    try {
        f();
    } catch (const tessarin::EAbort &) {
        return QStringLiteral("<abort>");
    } catch (const tessarin::Exception &e) {
        return e.message();
    }
    return QString();
}

} // namespace orvelle
