// Documents of text: the print buffer read back line by line, document titles, the cliche and the
// advertising text, document attributes, non-fiscal documents, the test run and the control tape.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// Highest attribute number the register prints; higher numbers (up to 255) it refuses.
constexpr int kMaxAttribute = 127;
constexpr int kMaxTestPeriod = 99;

// Characters on a line of font 1: the width the register pads buffer lines to in the "all characters" form.
int lineWidth(const SimDevice &d)
{
    const FontDef *f = d.model.font(1);
    return f && f->charWidth > 0 ? f->printWidth / f->charWidth : 40;
}

// Formats of ReadPrintBufferLine: 0 the line as it was printed, 1 its text only (no control characters,
// no trailing blanks), 2 all characters of the printed line (padded with blanks to the paper's width).
int bufferLine(const SimDevice &d, int index, int format, QString &line)
{
    const int count = int(d.paper.size()) - d.print.bufferStart;
    if (index < 0 || index >= count || format < 0 || format > 2)
        return Code::InvalidCommandParam;
    line = d.paper.at(d.print.bufferStart + index);
    if (format == 1) {
        QString text;
        for (const QChar ch : std::as_const(line))
            if (ch.unicode() >= 0x20)
                text.append(ch);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        line = text;
    } else if (format == 2) {
        line = line.leftJustified(lineWidth(d), QLatin1Char(' '));
    }
    return Code::Ok;
}

// Documents of text are printed between receipts: an open receipt refuses them.
int printable(const SimDevice &d)
{
    if (d.receipt.open)
        return Code::ReceiptOpen;
    if (d.ecrAdvancedMode != 0)
        return Code::WrongMode; // no paper
    return Code::Ok;
}

void appendLines(SimDevice &d, const QStringList &lines)
{
    const int width = lineWidth(d);
    for (const QString &line : lines)
        d.paper.append(line.left(width));
}

} // namespace

void registerTextPrinting(HandlerTable &t)
{
    // ---- print buffer ----
    t.add(Method::ClearPrintBuffer, 0x3C, [](CallContext &c) {
        c.device->print.bufferStart = int(c.device->paper.size());
        return Code::Ok;
    });
    t.add(Method::ReadPrintBufferLineNumber, 0x3D, [](CallContext &c) {
        const SimDevice &d = *c.device;
        c.set(Prop::PrintBufferLineNumber, int(d.paper.size()) - d.print.bufferStart);
        c.set(Prop::LineNumber, int(d.paper.size())); // lines printed since the register was switched on
        return Code::Ok;
    });
    t.add(Method::ReadPrintBufferLine, 0x3E, [](CallContext &c) {
        QString line;
        if (const int rc = bufferLine(*c.device, c.getInt(Prop::LineNumber), c.getInt(Prop::PrintBufferFormat), line))
            return rc;
        c.set(Prop::StringForPrinting, line);
        return Code::Ok;
    });

    // ---- document parts ----
    t.add(Method::PrintDocumentTitle, 0x18, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (const int rc = printable(d))
            return rc;
        const int number = c.getInt(Prop::DocumentNumber);
        if (number < 0 || number > 0xFFFF)
            return Code::InvalidCommandParam;
        ++d.print.throughNumber;
        appendLines(d, {c.getString(Prop::DocumentName),
                        QStringLiteral("№ %1  СКВОЗНОЙ № %2").arg(number).arg(d.print.throughNumber)});
        c.set(Prop::OpenDocumentNumber, d.print.throughNumber);
        return Code::Ok;
    });
    t.add(Method::PrintCliche, 0x52, [](CallContext &c) {
        if (const int rc = printable(*c.device))
            return rc;
        appendLines(*c.device, c.device->print.cliche);
        return Code::Ok;
    });
    t.add(Method::PrintTrailer, 0x54, [](CallContext &c) {
        if (const int rc = printable(*c.device))
            return rc;
        appendLines(*c.device, c.device->print.trailer);
        return Code::Ok;
    });
    // Ends a document: with the advertising text (mode 1) or just the paper fed out (mode 0).
    t.add(Method::FinishDocument, 0x53, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (const int rc = printable(d))
            return rc;
        const int mode = c.getInt(Prop::FinishDocumentMode);
        if (mode != 0 && mode != 1)
            return Code::InvalidCommandParam;
        if (mode == 1)
            appendLines(d, d.print.trailer);
        d.paper.append(QString());
        return Code::Ok;
    });
    t.add(Method::PrintAttribute, 0x4E, [](CallContext &c) {
        SimDevice &d = *c.device;
        const int number = c.getInt(Prop::AttributeNumber);
        if (number < 0 || number > kMaxAttribute)
            return Code::InvalidCommandParam;
        if (d.ecrAdvancedMode != 0)
            return Code::WrongMode;
        const QStringList lines = c.getString(Prop::AttributeValue).split(QStringLiteral("\r\n"));
        QStringList printed;
        for (const QString &line : lines)
            printed.append(QStringLiteral("%1: %2").arg(number).arg(line));
        appendLines(d, printed);
        return Code::Ok;
    });

    // ---- non-fiscal documents ----
    t.add(Method::OpenNonfiscalDocument, 0xE2, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (const int rc = printable(d))
            return rc;
        if (d.print.nonfiscalOpen)
            return Code::WrongMode;
        d.print.nonfiscalOpen = true;
        d.paper.append(QStringLiteral("НЕФИСКАЛЬНЫЙ ДОКУМЕНТ"));
        return Code::Ok;
    });
    t.add(Method::CloseNonFiscalDocument, 0xE3, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (!d.print.nonfiscalOpen)
            return Code::WrongMode;
        d.print.nonfiscalOpen = false;
        appendLines(d, d.print.trailer);
        return Code::Ok;
    });

    // ---- test run and control tape ----
    t.add(Method::Test, 0x19, [](CallContext &c) {
        SimDevice &d = *c.device;
        const int period = c.getInt(Prop::RunningPeriod);
        if (period < 0 || period > kMaxTestPeriod)
            return Code::InvalidCommandParam;
        if (const int rc = printable(d))
            return rc;
        if (d.print.testRunning)
            return Code::WrongMode;
        d.print.testRunning = true;
        d.print.testPeriod = period;
        d.paper.append(QStringLiteral("ТЕХНОЛОГИЧЕСКИЙ ПРОГОН"));
        return Code::Ok;
    });
    t.add(Method::InterruptTest, 0x2B, [](CallContext &c) {
        SimDevice &d = *c.device;
        if (!d.print.testRunning)
            return Code::WrongMode;
        d.print.testRunning = false;
        d.paper.append(QStringLiteral("ПРОГОН ПРЕРВАН"));
        return Code::Ok;
    });
    // The control tape: printed (0) or cleared (1) on models that have one.
    t.add(Method::JournalOperation, 0x1A, [](CallContext &c) {
        SimDevice &d = *c.device;
        const ModelParam *journal = d.model.param(22);
        if (!journal || !journal->value.toBool())
            return Code::NotSupported;
        const int operation = c.getInt(Prop::OperationType);
        if (operation != 0 && operation != 1)
            return Code::InvalidCommandParam;
        if (const int rc = printable(d))
            return rc;
        d.paper.append(operation == 0 ? QStringLiteral("КОНТРОЛЬНАЯ ЛЕНТА")
                                      : QStringLiteral("КОНТРОЛЬНАЯ ЛЕНТА ОЧИЩЕНА"));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
