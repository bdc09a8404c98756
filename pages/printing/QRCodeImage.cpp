#include "QRCodeImage.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QByteArray>

#include <qrencode.h>

#include <memory>

namespace tessarin {

QImage QRCodeImage(const QString &Text, int QuietZone)
{
    if (Text.isEmpty())
        return QImage();
    const QByteArray data = Text.toUtf8();
    // The encoder splits the text into segments of the modes that hold them best (digits, upper-case
    // letters and a few signs, bytes); a text with a NUL character, which ends a C string, goes whole as
    // one byte segment.
    const std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        data.contains('\0') ? QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                                                 0, QR_ECLEVEL_L)
                             : QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1),
        &QRcode_free);
    if (!code)
        throw Exception(QCoreApplication::translate("tessarin::QRCode",
                                                    "Текст длиной %1 байт не помещается в QR-код")
                            .arg(data.size()));
    const int modules = code->width;
    const int size = modules + 2 * QuietZone;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            if (code->data[y * modules + x] & 1) // the lowest bit: a dark module
                image.setPixel(x + QuietZone, y + QuietZone, qRgb(0, 0, 0));
    return image;
}

} // namespace tessarin
