#pragma once
// The program's own version and file name.

#include <QString>
#include <QtGlobal>

#include <array>

namespace tessarin {

std::array<quint16, 4> GetFileVersionInfo(); // major, minor, release, build
QString GetFileVersionInfoStr();              // "%d.%d.%d.%d"
QString GetModuleVersion();                   // the same text
QString GetModFileName();                     // full path of the program file

} // namespace tessarin
