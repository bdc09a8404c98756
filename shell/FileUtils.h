#pragma once

#include <QByteArray>
#include <QString>

namespace tessarin {

// The whole file as bytes; raises tessarin::Exception when it cannot be opened.
QByteArray ReadFileData(const QString &fileName);

} // namespace tessarin
