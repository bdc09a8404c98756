/*
 * Converts an address edit's text into four bytes. The validator allows only digit groups and dots
 * to be typed, and one shared parse serves both Bytes, which throws on a bad text, and IsValid,
 * which only reports.
 */
#include "IPAddressEdit.h"

#include "Exceptions.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace orvelle {

namespace {

bool parse(const QString &text, std::array<quint8, 4> &bytes)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0 || value > 255)
            return false;
        bytes[i] = quint8(value);
    }
    return true;
}

} // namespace

TIPAddressEdit::TIPAddressEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(IPv4TypingPattern), this));
    setMaxLength(15);
    setText(QStringLiteral("0.0.0.0"));
}

std::array<quint8, 4> TIPAddressEdit::Bytes() const
{
    std::array<quint8, 4> bytes{};
    if (!parse(text(), bytes))
        throw tessarin::Exception(tr("Некорректный IP адрес: %1").arg(text()));
    return bytes;
}

bool TIPAddressEdit::IsValid() const
{
    std::array<quint8, 4> bytes{};
    return parse(text(), bytes);
}

} // namespace orvelle
