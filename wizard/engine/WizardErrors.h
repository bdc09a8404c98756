#pragma once
// The wizard-wide error display that stands in for the application's default exception handler: every
// event handler of the wizard, its pages' and its tasks' completions, shows its errors through it.

#include <QString>

#include <exception>
#include <functional>

namespace orvelle {

using TErrorHandler = std::function<void(const QString &message)>;
// Shows a message the way the application's default exception handler does (a critical message box with
// the message, through the shell's prompts), or through the handler set with SetErrorHandler.
void ShowError(const QString &message);
// The text an exception is shown with: the message of our own and of the component's errors, else what().
QString ExceptionMessage(const std::exception &e);
// Replaces the way errors are shown (tests record them); returns the previous handler. An empty handler
// restores the message box.
TErrorHandler SetErrorHandler(TErrorHandler handler);

// Runs a handler; an exception it throws is shown with ShowError and false is returned. No exception
// leaves CallHandler, so it is the boundary every event handler of the wizard goes through.
bool CallHandler(const std::function<void()> &handler);

} // namespace orvelle
