#pragma once
// Fiscal-storage vocabulary: document types and error codes as Russian texts.

#include <QString>

namespace tessarin {

QString FNFindDocumentTypeToStr(int code);
QString FNStatusDocumentTypeToStr(int code);
QString GetFNErrorDescription(int code);
// The result of the key update made when a session opens (UpdateKeysResultCode, UpdateKeysStatus): the count
// of keys updated (bits 2 and up of the status), "not needed", "no connection" or the storage's error text;
// a second line when bit 0 or 1 of the status says the update of the check keys failed.
QString GetUpdateKeysResult(int ResultCode, int Status);

} // namespace tessarin
