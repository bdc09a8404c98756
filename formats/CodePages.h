#pragma once
// Single-byte code pages of outside data: the ANSI page (1251) the files and the driver keep single-byte
// text in, and the OEM page (866) of DOS-era text that registers and the marking system use.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tessarin {

// Windows-1251 bytes as text, lossless for all 256 byte values (the one unassigned code, 0x98, maps to
// U+0098); the driver's text properties hold binary data this way (Tambrel::ansiToText).
QString AnsiBytesToText(const QByteArray &bytes);
// Text as Windows-1251 bytes; characters outside the code page become '?'.
QByteArray TextToAnsiBytes(const QString &text);

// An 866 byte as 1251; a character 1251 lacks (box drawing, a few signs) becomes '?'.
quint8 Char866To1251(quint8 C);
QByteArray Str866To1251(const QByteArray &Text);
// ANSI (1251) single-byte text to the OEM code page (866), byte for byte; a character the OEM page lacks
// becomes '?'.
QByteArray AnsiToOem(const QByteArray &Text);

} // namespace tessarin
