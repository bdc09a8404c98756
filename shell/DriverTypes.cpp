#include "DriverTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tessarin {

namespace {

// The user's per-user (roaming) application-data folder.
QString userDataFolder()
{
#ifdef Q_OS_WIN
    QString folder = qEnvironmentVariable("APPDATA");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/AppData/Roaming");
    return QDir::fromNativeSeparators(folder);
#else
    // Honours XDG_DATA_HOME; ~/.local/share otherwise.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!folder.isEmpty() && !QFileInfo::exists(folder))
        QDir().mkpath(folder); // a new account may not have it yet
    return folder;
#endif
}

void createFolder(const QString &path)
{
    if (!QFileInfo::exists(path))
        QDir().mkdir(path); // one level; a failure shows when the file in it is written
}

} // namespace

QString GetUserKorvanaPath()
{
    QString path = userDataFolder();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += QStringLiteral("KORVANA");
    createFolder(path);
    path += QStringLiteral("/Quorin");
    createFolder(path);
    return path;
}

} // namespace tessarin
