#pragma once
// The wizard's OFD templates: XML files, root element "OFDParams" with one element per value, that fill
// the OFD settings page at once.

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvelle {

// The values of a template, in file order.
struct TOFDTemplate
{
    QString OFDServer;
    QString OFDPort;
    QString OFDName;
    QString OFDUrl;
    QString INNOFD;
    QString TaxOfficeURL;
    QString ServerKM;
    QString PortKM;
    QString SenderEmail;

    bool operator==(const TOFDTemplate &) const = default;
};

// The largest template and the deepest nesting read: a real template is a few hundred bytes, two levels
// deep. A file beyond either is refused (a deeply nested file would otherwise hold the program for minutes).
inline constexpr qsizetype kMaxTemplateSize = 64 * 1024;
inline constexpr int kMaxTemplateDepth = 32;

// A template file's values: nullopt when its root element is another (not a template); an element missing
// gives an empty value. XML that does not parse, and a file over the limits above, raise tessarin::Exception
// naming the file.
std::optional<TOFDTemplate> ParseTemplate(const QByteArray &data, const QString &fileName);
QByteArray TemplateXml(const TOFDTemplate &values);

} // namespace orvelle
