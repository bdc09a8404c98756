#pragma once
// Binary data and single-byte text in the driver's text properties: one character per byte through the
// Windows-1251 code page, lossless for all 256 byte values (the one unassigned code, 0x98, maps to U+0098).

#include <QByteArray>
#include <QString>

namespace Tambrel {

QString ansiToText(const QByteArray &bytes);
// Characters outside the code page become '?'.
QByteArray textToAnsi(const QString &text);
// Hex text of bytes: upper-case pairs separated by single blanks.
QString bytesToHexText(const QByteArray &bytes);

} // namespace Tambrel

#include <optional>
namespace Tambrel {
// Parses hex text of byte pairs separated by blanks (or written together); nullopt on any bad pair.
std::optional<QByteArray> hexTextToBytes(const QString &text);
} // namespace Tambrel
