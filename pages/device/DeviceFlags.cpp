/*
 * Appends the register's status flags to a memo list: a separator, the title with the flag word
 * shown twice (through IntToHex with width 4 followed by h, then in decimal), another separator,
 * and one yes/no line per flag the driver reports. The two electronic journal lines are skipped
 * when CapFN is true, and every other line is always added, in a fixed order.
 */
#include "DeviceFlags.h"

#include "MemoLines.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCoreApplication>

namespace tessarin {

namespace {

// Exists only so tr() has a translation context named TDeviceFlags for the captions below; nothing
// here creates an instance of it.
struct TDeviceFlags
{
    Q_DECLARE_TR_FUNCTIONS(TDeviceFlags)
};

} // namespace

void AddDeviceFlags(TMemoLines &Lines, TDriver &d, bool CapFN, const QString &Title)
{
    Lines.AddSeparator();
    // Read once, so the hex and decimal forms on the title line are the same value.
    const int flags = d.ECRFlags();
    Lines.AddLine(Title, QStringLiteral("%1h, %2").arg(IntToHex(flags, 4)).arg(flags));
    Lines.AddSeparator();
    Lines.AddBool(TDeviceFlags::tr("Увеличенная точность количества"), d.QuantityPointPosition());
    Lines.AddBool(TDeviceFlags::tr("Бумага на выходе из накопителя"), d.PresenterOut());
    Lines.AddBool(TDeviceFlags::tr("Бумага на входе в накопитель"), d.PresenterIn());
    if (!CapFN)
        Lines.AddBool(TDeviceFlags::tr("ЭКЛЗ почти заполнена"), d.IsEKLZOverflow());
    Lines.AddBool(TDeviceFlags::tr("Денежный ящик открыт"), d.IsDrawerOpen());
    Lines.AddBool(TDeviceFlags::tr("Крышка корпуса поднята"), d.LidPositionSensor());
    Lines.AddBool(TDeviceFlags::tr("Рычаг термоголовки чека опущен"), d.ReceiptRibbonLever());
    Lines.AddBool(TDeviceFlags::tr("Рычаг термоголовки журнала опущен"), d.JournalRibbonLever());
    Lines.AddBool(TDeviceFlags::tr("Оптический датчик чека"), d.ReceiptRibbonOpticalSensor());
    Lines.AddBool(TDeviceFlags::tr("Оптический датчик журнала"), d.JournalRibbonOpticalSensor());
    if (!CapFN)
        Lines.AddBool(TDeviceFlags::tr("ЭКЛЗ есть"), d.EKLZIsPresent());
    Lines.AddBool(TDeviceFlags::tr("2 знака после запятой в цене"), d.PointPosition());
    Lines.AddBool(TDeviceFlags::tr("Нижний датчик ПД"), d.SlipDocumentIsPresent());
    Lines.AddBool(TDeviceFlags::tr("Верхний датчик ПД"), d.SlipDocumentIsMoving());
    Lines.AddBool(TDeviceFlags::tr("Рулон чековой ленты"), d.ReceiptRibbonIsPresent());
    Lines.AddBool(TDeviceFlags::tr("Рулон контрольной ленты"), d.JournalRibbonIsPresent());
}

} // namespace tessarin
