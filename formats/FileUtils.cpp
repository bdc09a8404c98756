#include "FileUtils.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace tessarin {

QByteArray ReadFileData(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("FileUtils", "Не удается открыть файл \"%1\". %2")
                            .arg(fileName, file.errorString()));
    return file.readAll();
}

void WriteFileData(const QString &fileName, const QByteArray &data)
{
    QSaveFile file(fileName);
    // Unbuffered: a short write shows in write()'s count (a buffered one may be lost when the buffer is
    // flushed at commit, which then reports success over a cut-off file).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(data) != data.size() || !file.commit())
        throw Exception(QCoreApplication::translate("FileUtils", "Не удалось записать файл \"%1\": %2")
                            .arg(fileName, file.errorString()));
}

void SaveTextFile(const QString &fileName, const QString &text)
{
    QString lines = text + QLatin1Char('\n');
#ifdef Q_OS_WIN
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
#endif
    WriteFileData(fileName, lines.toUtf8());
}

} // namespace tessarin
