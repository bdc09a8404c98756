#include "FileUtils.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>

#include <limits>

namespace tessarin {

QString FileNamePart(const QString &Text)
{
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    QString name = Text;
    for (QChar &c : name)
        if (c.unicode() < 32 || c.unicode() == 127 || kNotInNames.contains(c))
            c = QLatin1Char('_');
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        name.fill(QLatin1Char('_'));
    return name;
}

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
    WriteFileParts(fileName, {data});
}

void WriteFileParts(const QString &fileName, const QList<QByteArray> &parts)
{
    QSaveFile file(fileName);
    // Unbuffered: a short write shows in write()'s count (a buffered one may be lost when the buffer is
    // flushed at commit, which then reports success over a cut-off file).
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype i = 0; written && i < parts.size(); ++i)
        written = file.write(parts.at(i)) == parts.at(i).size();
    if (!written || !file.commit())
        throw Exception(QCoreApplication::translate("FileUtils", "Не удалось записать файл \"%1\": %2")
                            .arg(fileName, file.errorString()));
}

QString ByteCountText(qint64 bytes)
{
    // Russian takes "байта" after a number ending in 2, 3 or 4 (not 12 to 14) and "байт" after any other; the
    // English catalogue gives each of the two its own singular and plural.
    const int count = int(qBound(qint64(0), bytes, qint64(std::numeric_limits<int>::max())));
    const int ones = count % 10;
    const int tens = count % 100;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return QCoreApplication::translate("FileUtils", "%n байта", nullptr, count);
    return QCoreApplication::translate("FileUtils", "%n байт", nullptr, count);
}

void WriteFileFrom(const QString &fileName, QIODevice &Source)
{
    QSaveFile file(fileName);
    const auto fail = [&](const QString &reason) {
        return Exception(QCoreApplication::translate("FileUtils", "Не удалось записать файл \"%1\": %2").arg(fileName, reason));
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fail(file.errorString());
    if (!Source.seek(0))
        throw fail(Source.errorString());
    constexpr qint64 kBlock = 1 << 20;
    while (!Source.atEnd()) {
        const QByteArray block = Source.read(kBlock);
        if (block.isEmpty())
            throw fail(Source.errorString());
        if (file.write(block) != block.size())
            throw fail(file.errorString());
    }
    if (!file.commit())
        throw fail(file.errorString());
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
