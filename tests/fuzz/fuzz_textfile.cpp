// Text files a user opens on the text and encoding pages: any bytes at all. Properties: the text has no CR;
// written back in the format it was read in, the file reads as the same text and format; a file without a
// byte order mark whose line breaks are all alike is written back byte for byte.

#include "FuzzSupport.h"
#include "TextFiles.h"

using tessarin::DecodeTextFile;
using tessarin::EncodeTextFile;
using tessarin::TTextFileContent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const TTextFileContent read = DecodeTextFile(file);
    FUZZ_CHECK(!read.Text.contains(QLatin1Char('\r')));
    const QByteArray written = EncodeTextFile(read.Text, read.Format);
    const TTextFileContent again = DecodeTextFile(written);
    FUZZ_CHECK(again.Text == read.Text);
    FUZZ_CHECK(again.Format == read.Format);

    // Plain single-byte or UTF-8 text with one kind of line break, no mark: the same bytes come back.
    const bool marked = file.startsWith("\xEF\xBB\xBF") || file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF")
                        || file.startsWith(QByteArray("\0\0\xFE\xFF", 4));
    const bool oneBreak = !file.contains('\r') || (file.count("\r\n") == file.count('\r') && file.count('\r') == file.count('\n'));
    if (!marked && oneBreak)
        FUZZ_CHECK(written == file);
    return 0;
}
