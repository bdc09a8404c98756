// The wizard's OFD templates: the values read from a file (the first element of each name, its text
// wherever it stands inside it), another root, broken XML named with its place, files nested deeper or larger
// than any template refused, and a template written and read back.
#include "Exceptions.h"
#include "OFDTemplate.h"

#include <QTest>

using namespace orvelle;

namespace {

// Runs the parser on the data under the name "t.xml" and returns the message of the
// tessarin::Exception it throws. When nothing is thrown it returns an empty string, whether the
// parser gave a template or nullopt, so a row that is not refused fails the prefix check in
// refused().
QString error(const QByteArray &data)
{
    try {
        ParseTemplate(data, QStringLiteral("t.xml"));
    } catch (const tessarin::Exception &e) {
        return e.message();
    }
    return QString();
}

// Builds a file whose root counts as the first level, wrapped around depth - 1 elements named a.
// For example, nested(3) gives "<OFDParams><a><a>x</a></a></OFDParams>", which is three levels in
// all.
QByteArray nested(int depth)
{
    return "<OFDParams>" + QByteArray("<a>").repeated(depth - 1) + "x" + QByteArray("</a>").repeated(depth - 1)
           + "</OFDParams>";
}

} // namespace

class tst_OFDTemplate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("email");
        // An empty expected string stands for an element that is absent or has no text.
        QTest::newRow("each value") << QByteArray("<?xml version=\"1.0\"?>\n<OFDParams>\n  <OFDServer>ofd.test</OFDServer>\n"
                                                  "  <OFDPort>7790</OFDPort>\n  <SenderEmail>a@b.test</SenderEmail>\n</OFDParams>")
                                    << "ofd.test" << "7790" << "a@b.test";
        // A repeated name keeps only its first occurrence, so the port is "1", not "2" and not
        // "12".
        QTest::newRow("the first of a name counts") << QByteArray("<OFDParams><OFDPort>1</OFDPort><OFDPort>2</OFDPort></OFDParams>")
                                                    << "" << "1" << "";
        // Text is joined from every level inside the element: "a", then "c" from inside b, then
        // "d".
        QTest::newRow("text inside inner elements") << QByteArray("<OFDParams><OFDServer>a<b>c</b>d</OFDServer></OFDParams>")
                                                    << "acd" << "" << "";
        // OFDServer nested inside x is not a direct child of the root, so it is ignored.
        QTest::newRow("only children of the root") << QByteArray("<OFDParams><x><OFDServer>no</OFDServer></x></OFDParams>")
                                                   << "" << "" << "";
        // Blank-only text reads as empty, but CDATA keeps its blanks exactly, so the port is " 7
        // ".
        QTest::newRow("blanks alone are empty, CDATA kept")
            << QByteArray("<OFDParams><OFDServer>  </OFDServer><OFDPort><![CDATA[ 7 ]]></OFDPort></OFDParams>") << ""
            << " 7 " << "";
        QTest::newRow("entities") << QByteArray("<OFDParams><SenderEmail>a&amp;b&#64;c</SenderEmail></OFDParams>") << ""
                                  << "" << "a&b@c";
        // A file exactly at the depth limit still parses as a template, with every value empty.
        QTest::newRow("deepest accepted") << nested(kMaxTemplateDepth) << "" << "" << "";
    }
    void reads()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, server);
        QFETCH(QString, port);
        QFETCH(QString, email);
        // ParseTemplate returns an empty optional for a file that is not a template, so every
        // accepted row must yield a value.
        const std::optional<TOFDTemplate> values = ParseTemplate(xml, QStringLiteral("t.xml"));
        QVERIFY(values);
        QCOMPARE(values->OFDServer, server);
        QCOMPARE(values->OFDPort, port);
        QCOMPARE(values->SenderEmail, email);
        // None of the rows sets OFDName, so it must always come back empty.
        QCOMPARE(values->OFDName, QString());
    }

    void otherRootIsNoTemplate()
    {
        // A wrong root gives nullopt rather than an exception. A prefixed root is compared as
        // written, so a declared namespace does not make it OFDParams.
        QCOMPARE(ParseTemplate("<Other><OFDServer>x</OFDServer></Other>", QStringLiteral("t.xml")), std::nullopt);
        QCOMPARE(ParseTemplate("<a:OFDParams xmlns:a=\"u\"><a:OFDServer>x</a:OFDServer></a:OFDParams>",
                               QStringLiteral("t.xml")),
                 std::nullopt);
        // Names are taken as written: a prefix nowhere declared is no error, only another root.
        QCOMPARE(ParseTemplate("<a:OFDParams><OFDServer>x</OFDServer></a:OFDParams>", QStringLiteral("t.xml")), std::nullopt);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        QTest::newRow("broken") << QByteArray("<OFDParams>\n<OFDServer>x</OFDParams>")
                                << "Ошибка в шаблоне \"t.xml\" (строка 2, позиция 24): ";
        QTest::newRow("empty") << QByteArray() << "Ошибка в шаблоне \"t.xml\" (строка 1, позиция 0): ";
        QTest::newRow("one level too deep") << nested(kMaxTemplateDepth + 1)
                                            << "Шаблон \"t.xml\" не прочитан: элементы вложены глубже 32 уровней";
        // Twenty thousand unclosed elements must give the depth message, not the broken-XML one.
        QTest::newRow("deep and unclosed") << "<OFDParams>" + QByteArray("<a>").repeated(20000)
                                           << "Шаблон \"t.xml\" не прочитан: элементы вложены глубже 32 уровней";
        // The file is padded with blanks after the root to exactly kMaxTemplateSize bytes, and the
        // row adds one more byte to go over the limit.
        QByteArray large = "<OFDParams><OFDServer>x</OFDServer></OFDParams>";
        large += QByteArray(kMaxTemplateSize - large.size(), ' ');
        QTest::newRow("one byte too large") << large + ' ' << "Шаблон \"t.xml\" не прочитан: файл больше 64 КБ";
    }
    void refused()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        // error() is called a second time only so that the message shows up when the check fails.
        QVERIFY2(error(xml).startsWith(message), qPrintable(error(xml)));
    }

    // A file of exactly kMaxTemplateSize bytes is still accepted; it is the same file as the
    // refused row, without the extra byte.
    void largestAccepted()
    {
        QByteArray large = "<OFDParams><OFDServer>x</OFDServer></OFDParams>";
        large += QByteArray(kMaxTemplateSize - large.size(), ' ');
        QCOMPARE(ParseTemplate(large, QStringLiteral("t.xml"))->OFDServer, QStringLiteral("x"));
    }

    void writtenAndReadBack()
    {
        // The values are given in the order of the expected XML. OFDName holds quotes, angle
        // brackets and an ampersand so that escaping is exercised.
        TOFDTemplate values{QStringLiteral("ofd.test"), QStringLiteral("7790"), QStringLiteral("ООО \"Такт\" <и> &"),
                            QStringLiteral("takt.test"), QStringLiteral("7704211201"), QStringLiteral("www.nalog.gov.ru"),
                            QStringLiteral("km.test"), QStringLiteral("2020"), QStringLiteral("a@b.test")};
        const QByteArray xml = TemplateXml(values);
        // One element a line, indented, as a person reading the file expects.
        QCOMPARE(xml, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OFDParams>\n"
                                 "    <OFDServer>ofd.test</OFDServer>\n    <OFDPort>7790</OFDPort>\n"
                                 "    <OFDName>ООО &quot;Такт&quot; &lt;и&gt; &amp;</OFDName>\n    <OFDUrl>takt.test</OFDUrl>\n"
                                 "    <INNOFD>7704211201</INNOFD>\n    <TaxOfficeURL>www.nalog.gov.ru</TaxOfficeURL>\n"
                                 "    <ServerKM>km.test</ServerKM>\n    <PortKM>2020</PortKM>\n"
                                 "    <SenderEmail>a@b.test</SenderEmail>\n</OFDParams>\n"));
        // The round trip must give back a template equal to the one written, field by field.
        QCOMPARE(ParseTemplate(xml, QStringLiteral("t.xml")), values);
    }
};

QTEST_GUILESS_MAIN(tst_OFDTemplate)
#include "tst_OFDTemplate.moc"
