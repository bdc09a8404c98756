/*
 * Reads and writes the OFD template XML through one table that pairs each element name with a
 * TOFDTemplate member, so parsing and writing share the same names and order. ParseTemplate walks
 * the stream once and tracks four things: the depth, whether the root is OFDParams, which names
 * were already taken and which member is open. TemplateXml writes every member from the same
 * table.
 */
#include "OFDTemplate.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <iterator>
#include <utility>

namespace orvelle {

namespace {

// The template's elements, in file order.
const char *const kOFDServer = "OFDServer";
const char *const kOFDPort = "OFDPort";
const char *const kOFDName = "OFDName";
const char *const kOFDUrl = "OFDUrl";
const char *const kINNOFD = "INNOFD";
const char *const kTaxOfficeURL = "TaxOfficeURL";
const char *const kServerKM = "ServerKM";
const char *const kPortKM = "PortKM";
const char *const kSenderEmail = "SenderEmail";

// Each element of a template and the value it holds.
const std::pair<const char *, QString TOFDTemplate::*> kTemplateElements[] = {
    {kOFDServer, &TOFDTemplate::OFDServer}, {kOFDPort, &TOFDTemplate::OFDPort},
    {kOFDName, &TOFDTemplate::OFDName},     {kOFDUrl, &TOFDTemplate::OFDUrl},
    {kINNOFD, &TOFDTemplate::INNOFD},       {kTaxOfficeURL, &TOFDTemplate::TaxOfficeURL},
    {kServerKM, &TOFDTemplate::ServerKM},   {kPortKM, &TOFDTemplate::PortKM},
    {kSenderEmail, &TOFDTemplate::SenderEmail},
};

} // namespace

std::optional<TOFDTemplate> ParseTemplate(const QByteArray &data, const QString &fileName)
{
    // The size check comes before any parsing, so an oversized file is refused without being read.
    if (data.size() > kMaxTemplateSize)
        throw tessarin::Exception(
            QCoreApplication::translate("orvelle::OFDTemplate",
                                        "Шаблон \"%1\" не прочитан: файл больше %2 КБ")
                .arg(fileName)
                .arg(kMaxTemplateSize / 1024));
    // Read as a stream, element by element: the time grows with the size alone, whatever the nesting.
    QXmlStreamReader xml(data);
    xml.setNamespaceProcessing(false); // names as written: "a:OFDParams" is not the template's root
    TOFDTemplate values;
    bool isTemplate = false;
    // One flag per table entry. A later element with a name already seen leaves reading null, so
    // its text is ignored.
    bool seen[std::size(kTemplateElements)] = {};
    QString TOFDTemplate::*reading = nullptr; // the value whose element (a child of the root) is open
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Depth counts the open elements: the root is 1 and its children are 2.
            if (++depth > kMaxTemplateDepth)
                throw tessarin::Exception(
                    QCoreApplication::translate("orvelle::OFDTemplate",
                                                "Шаблон \"%1\" не прочитан: элементы вложены глубже %2 уровней")
                        .arg(fileName)
                        .arg(kMaxTemplateDepth));
            if (depth == 1) {
                // Only children of an OFDParams root, at depth 2, are matched. Deeper elements
                // only add their text to the child that is open.
                isTemplate = xml.qualifiedName() == QLatin1String("OFDParams");
            } else if (depth == 2 && isTemplate) {
                // The first element of each name counts; text anywhere inside it is its value.
                for (size_t i = 0; i < std::size(kTemplateElements); ++i)
                    if (!seen[i] && xml.qualifiedName() == QLatin1String(kTemplateElements[i].first)) {
                        seen[i] = true;
                        reading = kTemplateElements[i].second;
                    }
            }
            break;
        case QXmlStreamReader::EndElement:
            // Closing a depth-2 element ends its value. Closing a deeper one keeps the value open,
            // so nested text joins it.
            if (depth-- == 2)
                reading = nullptr;
            break;
        case QXmlStreamReader::Characters:
            // Blanks alone between elements are layout, not a value.
            if (reading && (!xml.isWhitespace() || xml.isCDATA()))
                values.*reading += xml.text();
            break;
        default:
            break;
        }
    }
    // The loop also stops at the first parse error. The values read so far are dropped with the
    // exception.
    if (xml.hasError())
        throw tessarin::Exception(QCoreApplication::translate("orvelle::OFDTemplate",
                                                              "Ошибка в шаблоне \"%1\" (строка %2, позиция %3): %4")
                                      .arg(fileName)
                                      .arg(xml.lineNumber())
                                      .arg(xml.columnNumber())
                                      .arg(xml.errorString()));
    // A file that parses but has another root is not an error; it is only not a template.
    if (!isTemplate)
        return std::nullopt;
    return values;
}

QByteArray TemplateXml(const TOFDTemplate &values)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("OFDParams"));
    // Every table entry is written in table order, an empty one as an empty element, and the
    // writer escapes the text.
    for (const auto &[name, field] : kTemplateElements)
        xml.writeTextElement(QLatin1String(name), values.*field);
    xml.writeEndElement();
    xml.writeEndDocument();
    return data;
}

} // namespace orvelle
