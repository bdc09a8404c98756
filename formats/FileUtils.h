#pragma once
// Files of both programs as a whole: every file a user saves is written through WriteFileData (or
// SaveTextFile), whole or not at all.

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace tessarin {

// The whole file as bytes; raises tessarin::Exception when it cannot be opened.
QByteArray ReadFileData(const QString &fileName);
// Writes the file as a whole or not at all (a failure leaves any earlier file as it was); raises
// tessarin::Exception naming the file and the reason when it cannot be written.
void WriteFileData(const QString &fileName, const QByteArray &data);
// The same for data kept in parts (the file holds them one after another, in order).
void WriteFileParts(const QString &fileName, const QList<QByteArray> &parts);
// The same for data too large to hold in memory: everything Source holds, from its start, copied in
// blocks; a failure to read Source is a failure of the write.
void WriteFileFrom(const QString &fileName, QIODevice &Source);

// Text from outside (a device's serial number, say) made fit to be a file name or part of one in a chosen
// folder: folder separators, characters no file system takes in a name and control characters become '_',
// and a text of dots alone (which would name a folder) becomes as many '_'.
QString FileNamePart(const QString &Text);

// A report's text saved as a UTF-8 text file ending with a line break.
void SaveTextFile(const QString &fileName, const QString &text);

// A count of bytes as the file lists show a file's size: the number and the word in the plural form the
// number takes ("1 байт", "3 байта", "11 байт"; "1 byte", "3 bytes").
QString ByteCountText(qint64 bytes);

} // namespace tessarin
