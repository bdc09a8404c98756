/*
 * Reads a whole file into memory and turns a failed open into a translated exception that names
 * the file and the system's reason.
 */
#include "FileUtils.h"

#include "Exceptions.h"
#include "LangUtils.h"

#include <QFile>

namespace tessarin {

QByteArray ReadFileData(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Не удается открыть файл \"%1\". %2"))
                            .arg(fileName, file.errorString()));
    return file.readAll();
}

} // namespace tessarin
