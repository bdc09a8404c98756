// Printing of text lines and paper handling: what is printed goes onto the register's paper.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// The number of characters of a font that fit on a line (the register cuts longer lines).
int lineWidth(const SimDevice &d, int font)
{
    const FontDef *f = d.model.font(font);
    if (!f || f->charWidth <= 0)
        return 40;
    return f->printWidth / f->charWidth;
}

Handler printLine(int font, bool wrap)
{
    return [font, wrap](CallContext &c) {
        if (c.device->ecrAdvancedMode != 0)
            return Code::WrongMode; // no paper
        const int f = font > 0 ? font : c.getInt(Prop::FontType);
        if (!c.device->model.font(f))
            return Code::InvalidCommandParam;
        QString text = c.getString(Prop::StringForPrinting);
        const int width = lineWidth(*c.device, f);
        if (!wrap) {
            c.device->paper.append(text.left(width));
            return Code::Ok;
        }
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (QString line : lines) {
            line.remove(QLatin1Char('\r'));
            do {
                c.device->paper.append(line.left(width));
                line.remove(0, width);
            } while (!line.isEmpty());
        }
        return Code::Ok;
    };
}

} // namespace

void registerPrinting(HandlerTable &t)
{
    t.add(Method::PrintString, 0x17, printLine(1, false));
    t.add(Method::PrintWideString, 0x12, printLine(3, false));
    t.add(Method::PrintStringWithFont, 0x2F, printLine(0, false));
    t.add(Method::PrintStringWithWrap, 0x17, printLine(1, true));
    t.add(Method::FeedDocument, 0x29, [](CallContext &c) {
        for (int i = 0; i < qBound(0, c.getInt(Prop::StringQuantity), 255); ++i)
            c.device->paper.append(QString());
        return Code::Ok;
    });
    t.add(Method::CutCheck, 0x25, {});
    t.add(Method::Beep, 0x13, {});
    t.add(Method::ContinuePrint, 0xB0, {});
    t.add(Method::WaitForPrinting, 0x10, {});
}

} // namespace Tambrel::Sim
