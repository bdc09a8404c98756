#pragma once
// Files of both programs as a whole: every file a user saves is written through WriteFileData (or
// SaveTextFile), whole or not at all.

#include <QByteArray>
#include <QString>

namespace tessarin {

// The whole file as bytes; raises tessarin::Exception when it cannot be opened.
QByteArray ReadFileData(const QString &fileName);
// Writes the file as a whole or not at all (a failure leaves any earlier file as it was); raises
// tessarin::Exception naming the file and the reason when it cannot be written.
void WriteFileData(const QString &fileName, const QByteArray &data);

// A report's text saved as a UTF-8 text file ending with a line break.
void SaveTextFile(const QString &fileName, const QString &text);

} // namespace tessarin
