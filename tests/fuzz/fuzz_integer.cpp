// Integers typed by the user: the test bench's StrToInt and CheckIntStr, the wizard's StrToInt and its INN
// check. Properties: only the conversion error is raised; an accepted text is a plain decimal integer
// (sign, digits, surrounding blanks) with no control character anywhere, read to its own value; the field
// check refuses exactly the texts over 1024 characters or holding a control character; every
// int written in decimal reads back; an INN with correct check digits passes and one with a wrong check
// digit does not.

#include "Exceptions.h"
#include "FuzzSupport.h"
#include "untConvert.h"
#include "untUtil.h"
#include "untUtils.h"

#include <QRegularExpression>

namespace {

bool hasControl(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    return false;
}

// An accepted text: blanks, an optional sign, decimal digits of the value, blanks.
void checkAccepted(const QString &text, int value)
{
    FUZZ_CHECK(!hasControl(text));
    static const QRegularExpression plain(QStringLiteral("^\\s*([+-]?[0-9]+)\\s*$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    const auto m = plain.match(text);
    FUZZ_CHECK(m.hasMatch());
    bool ok = false;
    FUZZ_CHECK(m.captured(1).toLongLong(&ok) == value && ok);
}

template<class Convert>
void checkConversion(const QString &text, Convert convert)
{
    int value = 0;
    try {
        value = convert(text);
    } catch (const tessarin::Exception &) {
        return;
    }
    checkAccepted(text, value);
}

QString digitsOf(const QByteArray &bytes, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + (i < bytes.size() ? quint8(bytes[i]) % 10 : 0));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::utf8Text(data, size);
    checkConversion(text, tessarin::StrToInt);
    checkConversion(text, orvelle::StrToInt);

    bool longRefused = false;
    try {
        tessarin::CheckIntStr(text, QStringLiteral("Password"));
    } catch (const tessarin::Exception &) {
        longRefused = true;
    }
    bool control = false;
    for (QChar c : text)
        control = control || c.category() == QChar::Other_Control;
    FUZZ_CHECK(longRefused == (text.size() > 1024 || control));

    bool inn = false;
    try {
        inn = orvelle::CheckINN(text);
    } catch (const tessarin::Exception &) {
        FUZZ_CHECK(text.size() == 10 || text.size() == 12);
    }
    if (inn) {
        static const QRegularExpression digits(QStringLiteral("^([0-9]{10}|[0-9]{12})$"));
        FUZZ_CHECK(digits.match(text).hasMatch());
    }

    // Every int written in decimal (with leading blanks for the bench) reads back.
    fuzz::Reader in(data, size);
    const int n = int(quint32(in.u64()));
    FUZZ_CHECK(tessarin::StrToInt(QString::number(n)) == n);
    FUZZ_CHECK(tessarin::StrToInt(QStringLiteral("  ") + QString::number(n)) == n);
    FUZZ_CHECK(orvelle::StrToInt(QString::number(n)) == n);

    // INNs of 10 and 12 digits with their check digits pass; a wrong last check digit fails.
    const QByteArray seed = in.bytes(12);
    QString inn10 = digitsOf(seed, 9);
    inn10 += QChar(u'0' + orvelle::GetINNCheckDigit(10, inn10));
    FUZZ_CHECK(orvelle::CheckINN(inn10));
    QString inn12 = digitsOf(seed, 10);
    inn12 += QChar(u'0' + orvelle::GetINNCheckDigit(11, inn12));
    inn12 += QChar(u'0' + orvelle::GetINNCheckDigit(12, inn12));
    FUZZ_CHECK(orvelle::CheckINN(inn12));
    QString wrong = inn12;
    wrong[11] = QChar(u'0' + (inn12[11].digitValue() + 1 + in.byte() % 9) % 10);
    FUZZ_CHECK(!orvelle::CheckINN(wrong));
    return 0;
}
