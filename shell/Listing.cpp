#include "Listing.h"

#include "LangUtils.h"

#include <QCoreApplication>

namespace tessarin {

namespace {
constexpr qint64 kPumpIntervalMs = 100;
} // namespace

QString UserAbortLine()
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "<Прервано пользователем>"));
}

QString ErrorAbortLine(int ResultCode, const QString &Description)
{
    return GetRes(QT_TRANSLATE_NOOP("Res", "<Прервано в результате ошибки: %1 %2>")).arg(ResultCode).arg(Description);
}

QString SilentAbortLine()
{
    return QString::fromLatin1(EAbort().what());
}

void TMessagePump::Pump(const std::function<void()> &BeforeMessages)
{
    if (FLast.isValid() && FLast.elapsed() < kPumpIntervalMs)
        return;
    if (BeforeMessages)
        BeforeMessages();
    QCoreApplication::processEvents();
    FLast.start();
}

} // namespace tessarin
