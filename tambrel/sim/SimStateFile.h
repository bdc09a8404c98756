#pragma once
// The simulated register's state as it is kept between runs of the programs: its identity and firmware
// version, session and clock, the device tables written over the model's defaults, the fiscal storage
// (state, documents, totals) and its marking notifications, as one JSON document. The reader takes nothing
// on trust: a file that is not such a document, or holds a value the register could not hold, is refused
// whole with the reason.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace Tambrel::Sim {

class SimDevice;
struct FNDocument;

// Files larger than this are not read (the register of a long load test stays well below it).
inline constexpr qint64 kMaxStateFileSize = 256LL * 1024 * 1024;

QByteArray stateToJson(const SimDevice &device);

// The state file's contents made again as the register changes: take() makes the text of what changed and
// keeps the rest from the last take. The storage's documents are the bulk of a large state: a document,
// once the command that made it has returned, changes only in being sent to the OFD, so the text of a run
// of documents is made again only when one of them differs in its number or that mark. take() runs under
// the register's lock and costs little beyond the documents made or sent since the last take (the text of
// a whole storage is made the first time only, or ahead of it by prepare()); the file is written from the
// parts as they are kept, with no copy of the whole.
class StateText
{
public:
    // Whether the file's contents differ from the last take's (true at the first).
    bool take(const SimDevice &device);
    // Makes the text of the documents ahead of the first take (from a copy that shares the register's
    // documents, off its lock): the take then finds them made.
    void prepare(const QList<FNDocument> &documents);
    // The file's contents: in parts, in order, and whole.
    QList<QByteArray> parts() const;
    QByteArray json() const;

private:
    bool takeDocuments(const QList<FNDocument> &documents);
    // What a document's text was made of.
    struct Mark
    {
        bool made = false;
        quint32 number = 0;
        bool sent = false;
    };
    QByteArray m_head;              // everything before the documents
    std::vector<Mark> m_marks;      // one a document
    std::vector<QByteArray> m_runs; // the text of kRun documents each
};

struct StateRead
{
    std::shared_ptr<SimDevice> device; // nullptr when refused
    QString error;                     // why it was refused
};
StateRead stateFromJson(const QByteArray &json);

// The state file: written whole, from its parts, or not at all (false with the reason when it could not be); read back (a
// missing file is no error: device and error both empty).
bool writeStateFile(const QString &path, const QList<QByteArray> &parts, QString *error);
StateRead loadStateFile(const QString &path);

} // namespace Tambrel::Sim
