#pragma once
// Fiscal-storage vocabulary: document types and error codes as Russian texts.

#include <QString>

namespace tessarin {

QString FNFindDocumentTypeToStr(int code);
QString FNStatusDocumentTypeToStr(int code);
QString GetFNErrorDescription(int code);

} // namespace tessarin
