/*
 * Keeps one replaceable, process-wide way of showing error messages and the CallHandler boundary,
 * which turns any exception into a shown message and a false result.
 */
#include "WizardErrors.h"

#include "Exceptions.h"
#include "Prompts.h"
#include "Tambrel_TLB.h"

#include <QApplication>

namespace orvelle {

namespace {

TErrorHandler &errorHandler()
{
    static TErrorHandler handler;
    return handler;
}

} // namespace

void ShowError(const QString &message)
{
    // An empty handler falls back to a critical message box over the active window.
    if (errorHandler()) {
        errorHandler()(message);
        return;
    }
    tessarin::Prompts::Critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}

TErrorHandler SetErrorHandler(TErrorHandler handler)
{
    TErrorHandler previous = errorHandler();
    errorHandler() = std::move(handler);
    return previous;
}

QString ExceptionMessage(const std::exception &e)
{
    if (auto *x = dynamic_cast<const tessarin::Exception *>(&e))
        return x->message();
    if (auto *x = dynamic_cast<const Tambrel::ComponentError *>(&e))
        return x->message();
    return QString::fromLocal8Bit(e.what());
}

bool CallHandler(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const tessarin::EAbort &) {
        return false;
    } catch (const std::exception &e) {
        ShowError(ExceptionMessage(e));
    } catch (...) {
        // An exception that is not a std::exception has no text to show, so a fixed message stands
        // in for it.
        ShowError(QCoreApplication::translate("orvelle::TParamPage", "Неизвестная ошибка"));
    }
    return false;
}

} // namespace orvelle
