#pragma once
// The simulated register's state as it is kept between runs of the programs: its identity and firmware
// version, session and clock, the device tables written over the model's defaults, the fiscal storage
// (state, documents, totals) and its marking notifications, as one JSON document. The reader takes nothing
// on trust: a file that is not such a document, or holds a value the register could not hold, is refused
// whole with the reason.

#include <QByteArray>
#include <QString>

#include <memory>

namespace Tambrel::Sim {

class SimDevice;

// Files larger than this are not read (the register of a long load test stays well below it).
inline constexpr qint64 kMaxStateFileSize = 256LL * 1024 * 1024;

QByteArray stateToJson(const SimDevice &device);

struct StateRead
{
    std::shared_ptr<SimDevice> device; // nullptr when refused
    QString error;                     // why it was refused
};
StateRead stateFromJson(const QByteArray &json);

// The state file: written whole or not at all (false with the reason when it could not be); read back (a
// missing file is no error: device and error both empty).
bool writeStateFile(const QString &path, const QByteArray &json, QString *error);
StateRead loadStateFile(const QString &path);

} // namespace Tambrel::Sim
