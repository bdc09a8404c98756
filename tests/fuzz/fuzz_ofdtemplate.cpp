// The wizard's OFD templates: XML files of the template folder, read into the OFD settings page.
// Properties: a file that is not XML raises only the project's exception, naming the file; any values the
// page holds (text without characters XML cannot carry, and not blanks alone) are written into a template
// that reads back to exactly those values.

#include "Exceptions.h"
#include "FuzzSupport.h"
#include "OFDTemplate.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

using orvelle::ParseTemplate;
using orvelle::TemplateXml;
using orvelle::TOFDTemplate;

namespace {

// A character an XML document can hold: not a control character other than tab and line feed (a carriage
// return is read as a line feed), not a non-character, and not half of a surrogate pair left alone.
bool xmlChar(char32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n';
    return c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString value(fuzz::Reader &in)
{
    const QString text = QString::fromUtf8(in.bytes(in.byte() % 40));
    QString result;
    bool blank = true;
    for (char32_t c : text.toUcs4())
        if (xmlChar(c)) {
            result += QString::fromUcs4(&c, 1);
            blank = blank && (c == ' ' || c == '\t' || c == '\n');
        }
    // An element of blanks alone reads as empty: such a value has no meaning in any of the fields.
    return blank ? QString() : result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Any size and nesting: the reader refuses what lies beyond its limits by itself.
    const QString name = QStringLiteral("template.xml");
    try {
        ParseTemplate(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), name);
    } catch (const tessarin::Exception &e) {
        FUZZ_CHECK(e.message().contains(name));
    }

    fuzz::Reader in(data, size);
    TOFDTemplate values;
    for (QString *field : {&values.OFDServer, &values.OFDPort, &values.OFDName, &values.OFDUrl, &values.INNOFD,
                           &values.TaxOfficeURL, &values.ServerKM, &values.PortKM, &values.SenderEmail})
        *field = value(in);
    const std::optional<TOFDTemplate> read = ParseTemplate(TemplateXml(values), name);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(*read == values);
    return 0;
}
