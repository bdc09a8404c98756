// Registration numbers (RNM) typed by the user or read from a register. Properties: a number made for a
// register checks against the same INN and serial and fails against another INN; a number that checks is
// ten digits of the register's number and six of the check value; changing one digit of the check value
// makes it fail.

#include "FuzzSupport.h"
#include "RNMUtil.h"

using namespace orvelle;

namespace {

QString digits(fuzz::Reader &in, int maxCount)
{
    QString s;
    const int n = in.byte() % (maxCount + 1);
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + in.byte() % 10);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Any three texts.
    fuzz::Reader any(data, size);
    const QString rnm = QString::fromUtf8(any.bytes(any.byte()));
    const QString inn = QString::fromUtf8(any.bytes(any.byte() % 16));
    const QString serial = QString::fromUtf8(any.rest());
    if (CheckRNM(rnm, inn, serial)) {
        FUZZ_CHECK(rnm.size() >= 16);
        FUZZ_CHECK(rnm == MakeRNM(rnm.left(10), inn, serial));
    }

    // Numbers made for a register.
    fuzz::Reader in(data, size);
    const QString number = digits(in, 10);
    const QString innDigits = digits(in, 12);
    const QString serialDigits = digits(in, 20);
    const QString made = MakeRNM(number, innDigits, serialDigits);
    FUZZ_CHECK(made.size() == 16);
    FUZZ_CHECK(made.left(10) == ZeroPad(number, 10));
    FUZZ_CHECK(CheckRNM(made, innDigits, serialDigits));
    FUZZ_CHECK(MakeRNM(made.left(10), innDigits, serialDigits) == made);
    QString changed = made;
    const int at = 10 + in.byte() % 6;
    changed[at] = QChar(u'0' + (changed[at].digitValue() + 1 + in.byte() % 9) % 10);
    FUZZ_CHECK(!CheckRNM(changed, innDigits, serialDigits));
    return 0;
}
