// The register's software and keys: the firmware update from a file (DFU or XMODEM) with its statuses, the
// loader version, the memory card that takes a loader or firmware file block by block and can be formatted,
// and the authorization key.
#include "SimHandlers.h"
#include "../DriverText.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <QFileInfo>

namespace Tambrel::Sim {

namespace {

constexpr int kStatusRunning = 1;
constexpr int kStatusDone = 2;
constexpr int kStatusFailed = 3;
constexpr int kStatusCancelled = 4;
constexpr int kBlockSize = 128;
constexpr int kAuthKeySize = 16;

void putStatus(QuorinPrivate &q, const FirmwareState &f)
{
    q.store(Prop::UpdateFirmwareStatus, f.status);
    q.store(Prop::UpdateFirmwareStatusMessage, f.message);
}

// The key typed as hex (blanks allowed); empty when it is not exactly sixteen bytes of hex.
QByteArray authKey(CallContext &c)
{
    const std::optional<QByteArray> key = hexTextToBytes(c.getString(Prop::AuthKey).trimmed());
    return key && key->size() == kAuthKeySize ? *key : QByteArray();
}

} // namespace

void pollFirmwareUpdate(QuorinPrivate &q)
{
    if (!q.device)
        return;
    std::lock_guard lock(q.device->mutex);
    FirmwareState &f = q.device->maintenance.firmware;
    if (f.status == kStatusRunning) {
        if (--f.ticksLeft <= 0) {
            f.status = kStatusDone;
            f.message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Обновление прошивки завершено"));
        } else {
            f.message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Идет обновление прошивки: %1%"))
                            .arg(100 * (f.progressTicks - f.ticksLeft) / f.progressTicks);
        }
    }
    putStatus(q, f);
}

void registerFirmware(HandlerTable &t)
{
    t.add(Method::UpdateFirmware, 0, [](CallContext &c) {
        FirmwareState &f = c.device->maintenance.firmware;
        const QString fileName = c.getString(Prop::FileName);
        const int method = c.getInt(Prop::UpdateFirmwareMethod);
        if (f.status == kStatusRunning)
            return Code::WrongMode;
        if (method < 0 || method > 1 || !QFileInfo(fileName).isFile() || QFileInfo(fileName).size() == 0) {
            f.status = kStatusFailed;
            f.message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Файл прошивки не найден"));
            putStatus(c.q, f);
            return Code::InvalidParameter;
        }
        f.status = kStatusRunning;
        f.ticksLeft = f.progressTicks;
        f.message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Идет обновление прошивки: 0%"));
        putStatus(c.q, f);
        return Code::Ok;
    });
    t.add(Method::CancelFirmwareUpdate, 0, [](CallContext &c) {
        FirmwareState &f = c.device->maintenance.firmware;
        if (f.status == kStatusRunning) {
            f.status = kStatusCancelled;
            f.message = driverText(QT_TRANSLATE_NOOP("Tambrel", "Обновление прошивки прервано"));
        }
        putStatus(c.q, f);
        return Code::Ok;
    });
    t.add(Method::ReadLoaderVersion, 0xFE, [](CallContext &c) {
        c.set(Prop::LoaderVersion, c.device->maintenance.firmware.loaderVersion);
        return Code::Ok;
    });

    // A block of a file for the card: blocks come in order from 0; an empty block ends the file.
    t.add(Method::LoadBlockOnSDCard, 0xFE, [](CallContext &c) {
        SDCardState &sd = c.device->maintenance.sd;
        const int type = c.getInt(Prop::FileType);
        const int number = c.getInt(Prop::BlockNumber);
        const QByteArray data = textToAnsi(c.getString(Prop::BlockData));
        if (!sd.present)
            return Code::NotSupported;
        if (type < 0 || type > 1 || data.size() > kBlockSize)
            return Code::InvalidCommandParam;
        if (number == 0) {
            sd.blockCount = 0;
            sd.fileType = type;
            sd.files[type].clear();
        } else if (number != sd.blockCount || type != sd.fileType) {
            return Code::InvalidCommandParam;
        }
        ++sd.blockCount;
        sd.files[type].append(data);
        return Code::Ok;
    });

    t.add(Method::WriteAuthKey, 0xFE, [](CallContext &c) {
        AuthKeyState &a = c.device->maintenance.auth;
        const QByteArray key = authKey(c);
        if (key.isEmpty())
            return Code::InvalidCommandParam;
        if (!a.key.isEmpty())
            return Code::WrongMode; // a key is written already: it can only be rewritten
        a.key = key;
        return Code::Ok;
    });
    t.add(Method::RewriteAuthKey, 0xFE, [](CallContext &c) {
        AuthKeyState &a = c.device->maintenance.auth;
        const QByteArray key = authKey(c);
        if (key.isEmpty())
            return Code::InvalidCommandParam;
        if (a.key.isEmpty())
            return Code::NoData;
        a.key = key;
        return Code::Ok;
    });
    t.add(Method::ResetAuthKey, 0xFE, [](CallContext &c) {
        c.device->maintenance.auth.key.clear();
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
