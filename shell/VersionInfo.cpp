/*
 * Builds the program's four-part version from build-time definitions, with any undefined part set
 * to 0, formats it as dotted text, and finds the full path of the running program file.
 */
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TESSARIN_VERSION_MAJOR
#define TESSARIN_VERSION_MAJOR 0
#endif
#ifndef TESSARIN_VERSION_MINOR
#define TESSARIN_VERSION_MINOR 0
#endif
#ifndef TESSARIN_VERSION_RELEASE
#define TESSARIN_VERSION_RELEASE 0
#endif
#ifndef TESSARIN_VERSION_BUILD
#define TESSARIN_VERSION_BUILD 0
#endif

namespace tessarin {

namespace {
// An empty definition (a version with fewer parts) counts as 0.
constexpr quint16 part(long long value) { return quint16(value); }
// An empty definition expands to "part( + 0)", which is 0; part() keeps the low 16 bits, so 65537
// becomes 1.
#define TESSARIN_VERSION_PART(x) part(x + 0)
} // namespace

std::array<quint16, 4> GetFileVersionInfo()
{
    return {TESSARIN_VERSION_PART(TESSARIN_VERSION_MAJOR), TESSARIN_VERSION_PART(TESSARIN_VERSION_MINOR),
            TESSARIN_VERSION_PART(TESSARIN_VERSION_RELEASE), TESSARIN_VERSION_PART(TESSARIN_VERSION_BUILD)};
}

QString GetFileVersionInfoStr()
{
    const auto v = GetFileVersionInfo();
    return QString::asprintf("%d.%d.%d.%d", int(v[0]), int(v[1]), int(v[2]), int(v[3]));
}

QString GetModuleVersion()
{
    return GetFileVersionInfoStr();
}

QString GetModFileName()
{
    // Once an application object exists, Qt's path is used, with native separators. Before that,
    // Linux resolves /proc/self/exe and other platforms return an empty string.
    if (QCoreApplication::instance())
        return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#else
    return {};
#endif
}

} // namespace tessarin
