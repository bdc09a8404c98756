/*
 * Builds the attributes page, which prints document attributes through the driver. It prints
 * either one attribute with the typed number and value, or every number from 0 to 255 with a blank
 * value.
 */
#include "fmuPrintAttribute.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

namespace {

// The most characters the value memo accepts while typing.
constexpr int kMaxValue = 4096;
constexpr int kLastAttribute = 255;

} // namespace

TfmPrintAttribute::TfmPrintAttribute(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmPrintAttribute"));
    setWindowTitle(tr("Реквизиты"));

    // The box accepts any int, and the value goes to AttributeNumber unchanged.
    seAttributeNumber = kit::Spin(this, "seAttributeNumber", INT_MIN, INT_MAX, 1);
    memAttribute = kit::Memo(this, "memAttribute", {.fixedFont = false, .wrap = true, .typingLimit = kMaxValue});
    memAttribute->setPlainText(QStringLiteral("test1"));

    auto *btnPrintAttribute = kit::Button(this, "btnPrintAttribute", tr("Печать реквизита"));
    auto *btnPrintAttributes = kit::Button(this, "btnPrintAttributes", tr("Печать реквизитов"));

    kit::Row{
        kit::Stretched(kit::Form{
            {"lblAttributeNumber", tr("Номер реквизита, 0..255:"),
             kit::Row{seAttributeNumber, kit::Stretch{}}.noMargins()},
            {"lblAttributeValue", tr("Значение реквизита:"), memAttribute},
        }),
        kit::Buttons{btnPrintAttribute, btnPrintAttributes},
    }.attachTo(this);

    BindClick(btnPrintAttribute, this, &TfmPrintAttribute::btnPrintAttributeClick);
    BindClick(btnPrintAttributes, this, &TfmPrintAttribute::btnPrintAttributesClick);
}

void TfmPrintAttribute::btnPrintAttributeClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setAttributeNumber(seAttributeNumber->value());
    QString value = memAttribute->toPlainText();
    // Line breaks in the memo become CR LF pairs before sending, so "a\nb" goes out as "a\r\nb".
    value.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    d.setAttributeValue(value);
    // The command's result is not passed to Check here.
    d.PrintAttribute();
}

// Every attribute number with a blank value; the register's answers are not looked at.
void TfmPrintAttribute::btnPrintAttributesClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // Makes 256 calls, for the numbers 0 through 255 inclusive.
    for (int number = 0; number <= kLastAttribute; ++number) {
        d.setAttributeNumber(number);
        d.setAttributeValue(QStringLiteral(" "));
        d.PrintAttribute();
    }
}

} // namespace tessarin
