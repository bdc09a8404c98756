#include "OFDTemplate.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QXmlStreamWriter>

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
    QDomDocument doc;
    QString error;
    int line = 0;
    int column = 0;
    if (!doc.setContent(data, &error, &line, &column))
        throw tessarin::Exception(QCoreApplication::translate("orvelle::OFDTemplate",
                                                              "Ошибка в шаблоне \"%1\" (строка %2, позиция %3): %4")
                                      .arg(fileName)
                                      .arg(line)
                                      .arg(column)
                                      .arg(error));
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("OFDParams"))
        return std::nullopt;
    TOFDTemplate values;
    for (const auto &[name, field] : kTemplateElements)
        values.*field = root.firstChildElement(QLatin1String(name)).text();
    return values;
}

QByteArray TemplateXml(const TOFDTemplate &values)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("OFDParams"));
    for (const auto &[name, field] : kTemplateElements)
        xml.writeTextElement(QLatin1String(name), values.*field);
    xml.writeEndElement();
    xml.writeEndDocument();
    return data;
}

} // namespace orvelle
