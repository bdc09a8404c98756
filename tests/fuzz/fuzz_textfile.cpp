// Text files a user opens on the text and encoding pages: any bytes at all. Properties: the text has no CR;
// written back in the format it was read in, the file reads as the same text and format; a file without a
// byte order mark whose line breaks are all alike is written back byte for byte. The strict reading (files a
// program reads) gives the same text or a fault: a fault lies within the file, the bytes before it are valid
// in the encoding named, and a file valid in UTF-8 without a zero byte has none.

#include "FuzzSupport.h"
#include "TextFiles.h"

#include <QStringDecoder>

using tessarin::DecodeStrictTextFile;
using tessarin::DecodeTextFile;
using tessarin::EncodeTextFile;
using tessarin::TTextFileContent;
using tessarin::TTextFileFault;

namespace {

bool validIn(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

void checkStrict(const QByteArray &file, const TTextFileContent &lenient)
{
    const auto strict = DecodeStrictTextFile(file);
    const bool marked = QStringConverter::encodingForData(file).has_value();
    if (const auto *content = std::get_if<TTextFileContent>(&strict)) {
        FUZZ_CHECK(content->Text == lenient.Text && content->Format == lenient.Format);
        FUZZ_CHECK(!content->Text.contains(QChar(0)));
        return;
    }
    const TTextFileFault &fault = std::get<TTextFileFault>(strict);
    FUZZ_CHECK(fault.Offset >= 0 && fault.Offset < file.size());
    FUZZ_CHECK(!(!marked && !file.contains('\0') && validIn(QStringConverter::Utf8, file)));
    if (!marked && fault.Kind != TTextFileFault::BadSequence)
        FUZZ_CHECK(file.at(fault.Offset) == '\0' && file.indexOf('\0') == fault.Offset);
    if (!marked && fault.Kind == TTextFileFault::BadSequence) {
        FUZZ_CHECK(fault.Encoding == QLatin1String("UTF-8"));
        FUZZ_CHECK(validIn(QStringConverter::Utf8, file.first(fault.Offset)) && !validIn(QStringConverter::Utf8, file));
    }
    if (marked && fault.Encoding == QLatin1String("UTF-8"))
        FUZZ_CHECK(validIn(QStringConverter::Utf8, file.first(fault.Offset)));
    FUZZ_CHECK(fault.Kind == TTextFileFault::Utf16WithoutMark ? fault.Line == 0 : fault.Line >= 1 && fault.Column >= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTextFileContent read = DecodeTextFile(file);
    FUZZ_CHECK(!read.Text.contains(QLatin1Char('\r')));
    const QByteArray written = EncodeTextFile(read.Text, read.Format);
    const TTextFileContent again = DecodeTextFile(written);
    FUZZ_CHECK(again.Text == read.Text);
    FUZZ_CHECK(again.Format == read.Format);
    checkStrict(file, read);

    // Plain single-byte or UTF-8 text with one kind of line break, no mark: the same bytes come back.
    const bool marked = file.startsWith("\xEF\xBB\xBF") || file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF")
                        || file.startsWith(QByteArray("\0\0\xFE\xFF", 4));
    const bool oneBreak = !file.contains('\r') || (file.count("\r\n") == file.count('\r') && file.count('\r') == file.count('\n'));
    if (!marked && oneBreak)
        FUZZ_CHECK(written == file);
    return 0;
}
