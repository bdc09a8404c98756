// TLV data of fiscal documents: the hex text the fiscal documents page sends (typed, or read back from the
// storage and shown as hex), the register taking the bytes apart into tags, and a document's TLV decoded into
// its text.
// Properties: the hex text converts whole exactly when it holds only hex digits, blanks and line breaks; a
// typing error returns the bytes typed before it; bytes written as hex in any of the ways the page shows or
// takes them convert back to themselves. The register accepts exactly a list of whole tags (tag numbers not 0) and keeps
// each tag's value, so the tags it keeps write back to the bytes sent. Decoding a document's TLV goes tag by
// tag: the text of two lists one after the other is the text of the first followed by the lines of the
// second, and a cut-off tag header at the end adds no line.

#include "AnsiText.h"
#include "BinUtils.h"
#include "FuzzSupport.h"
#include "StringUtils.h"
#include "Tambrel_TLB.h"
#include "sim/SimDevice.h"
#include "sim/SimFNDocuments.h"

#include <QtEndian>

using namespace tessarin;

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// Blanks and control characters never join a hex pair (only a blank ends one); no other character is
// passed over.
bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

void checkHexText(const QString &text)
{
    bool complete = false;
    const QByteArray bytes = StringUtils::HexToStr(text, &complete);
    FUZZ_CHECK(StringUtils::HexToStr(text) == bytes);

    qsizetype bad = 0;
    while (bad < text.size() && (isHexDigit(text[bad]) || isBlank(text[bad])))
        ++bad;
    FUZZ_CHECK(complete == (bad == text.size()));
    if (complete) {
        qsizetype digits = 0;
        for (QChar c : text)
            digits += isHexDigit(c) ? 1 : 0;
        FUZZ_CHECK(2 * bytes.size() >= digits && bytes.size() <= digits);
        return;
    }
    // The bytes before the error; a digit the bad character joined in one pair is not one of them.
    bool beforeComplete = false;
    const QByteArray before = StringUtils::HexToStr(text.left(bad), &beforeComplete);
    FUZZ_CHECK(beforeComplete);
    FUZZ_CHECK(bytes == before || bytes == before.chopped(1));
}

void checkHexRoundTrip(const QByteArray &bytes)
{
    // As the page shows bytes read from the storage, as a compact hex text, and split into lines.
    QString lines;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        lines += QString::fromLatin1(bytes.mid(i, 1).toHex()) + (i % 16 == 15 ? QStringLiteral("\r\n") : QStringLiteral("\t"));
    for (const QString &text : {QString::fromLatin1(StrToHex(bytes)), QString::fromLatin1(bytes.toHex()), lines}) {
        bool complete = false;
        FUZZ_CHECK(StringUtils::HexToStr(text, &complete) == bytes);
        FUZZ_CHECK(complete);
    }
}

// The longest front of the bytes that is a list of whole tags.
qsizetype wholeTags(const QByteArray &tlv)
{
    qsizetype pos = 0;
    while (tlv.size() - pos >= 4) {
        const int length = qFromLittleEndian<quint16>(tlv.constData() + pos + 2);
        if (tlv.size() - pos - 4 < length)
            break;
        pos += 4 + length;
    }
    return pos;
}

void checkDocumentText(int type, const QByteArray &tlv)
{
    Tambrel::Sim::FNDocument doc;
    doc.type = type;
    const qsizetype split = wholeTags(tlv);
    const QByteArray front = tlv.left(split);
    const QByteArray back = tlv.mid(split);
    for (bool numbers : {false, true}) {
        const qsizetype title = Tambrel::Sim::documentText(doc, QByteArray(), numbers).size();
        const QString whole = Tambrel::Sim::documentText(doc, tlv, numbers);
        FUZZ_CHECK(whole == Tambrel::Sim::documentText(doc, front, numbers)
                                + Tambrel::Sim::documentText(doc, back, numbers).mid(title));
        if (back.size() < 4)
            FUZZ_CHECK(whole == Tambrel::Sim::documentText(doc, front, numbers));
    }
    FUZZ_CHECK(Tambrel::Sim::documentText(doc, tlv, false).count(QStringLiteral("\r\n"))
               == Tambrel::Sim::documentText(doc, tlv, true).count(QStringLiteral("\r\n")));
}

void checkSentTags(const QByteArray &tlv)
{
    static Tambrel::TQuorin driver(Tambrel::TQuorin::simulatorClassId());
    const std::shared_ptr<Tambrel::Sim::SimDevice> device = Tambrel::Sim::SimWorld::instance().defaultDevice();
    device->sessionOpen = true;
    device->receipt.open = true;
    device->receipt.tags.clear();
    driver.clearJournal();
    driver.setTLVData(Tambrel::ansiToText(tlv));
    const int code = driver.FNSendTLV();

    bool whole = !tlv.isEmpty() && wholeTags(tlv) == tlv.size();
    for (qsizetype pos = 0; whole && pos < tlv.size(); pos += 4 + qFromLittleEndian<quint16>(tlv.constData() + pos + 2))
        whole = qFromLittleEndian<quint16>(tlv.constData() + pos) != 0;
    FUZZ_CHECK((code == 0) == whole);
    QByteArray written;
    for (const Tambrel::Sim::SimTag &tag : std::as_const(device->receipt.tags)) {
        const QByteArray value = Tambrel::textToAnsi(tag.value.toString());
        QByteArray header(4, '\0');
        qToLittleEndian<quint16>(quint16(tag.number), header.data());
        qToLittleEndian<quint16>(quint16(value.size()), header.data() + 2);
        written += header + value;
    }
    FUZZ_CHECK(written == (whole ? tlv : QByteArray()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Up to the document type's byte and one tag with the largest value its 16-bit length gives.
    if (size > 1 + 4 + 65535)
        return 0;
    const QByteArray raw(reinterpret_cast<const char *>(data), qsizetype(size));
    checkHexText(fuzz::utf8Text(data, size));
    checkHexText(fuzz::latin1Text(data, size));
    checkHexRoundTrip(raw);

    fuzz::Reader in(data, size);
    const int type = in.byte() % 48;
    const QByteArray tlv = in.rest();
    checkDocumentText(type, tlv);
    checkSentTags(tlv);
    return 0;
}
