#pragma once
// The fiscal documents as the storage hands them out: a document requested as TLV and read one tag at a
// time, and the exchange of marking notifications with the notification server.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace Tambrel::Sim {

struct FNDocument;
class SimDevice;

// The document requested for reading as TLV: its tags, handed out one per read.
struct FNDocumentRead
{
    bool requested = false;
    QList<QByteArray> tags; // each a whole TLV: tag and length little-endian, then the value
    int next = 0;
};

// The link to the OFD as the storage reports it: status bits besides "a message for the OFD waits" (bit 1,
// from the queue): 0 transport connected, 2 waiting for the OFD's answer, 3 a command from the OFD, 4 the
// connection settings changed, 5 waiting for the answer to a command; and whether a message is being read.
// The register sends its documents and notifications to the OFD on its own, sendDelayMs after it made them
// (kNever: it sends nothing). The delay starts from the environment variable TAMBREL_SIM_OFD_DELAY
// (milliseconds, or "never"; absent or unreadable: kDefaultDelayMs).
struct OFDLink
{
    static constexpr int kNever = -1;
    static constexpr int kDefaultDelayMs = 2000;

    OFDLink();

    int statusBits = 0;
    int messageState = 0;
    int sendDelayMs = kDefaultDelayMs;

    // The delay a text gives ("never", or milliseconds from 0 up); nullopt for any other text.
    static std::optional<int> parseDelay(const QString &text);
};

// The register's exchange with the OFD: every document and notification whose delay has passed is sent
// (documents in order: the OFD confirms each one; notifications leave the storage's queue). Called by the
// component around every command the register carries out.
void exchangeWithOFD(SimDevice &d);

// A document's data as TLV (the tags of the document, one after another) and the same data as text (a title
// line, then one line per tag: "[tag] NAME: value" with tag numbers, "NAME: value" without).
QByteArray documentTLV(const SimDevice &d, const FNDocument &doc);
QList<QByteArray> documentTags(const SimDevice &d, const FNDocument &doc);
QString documentText(const FNDocument &doc, const QByteArray &tlv, bool showTagNumbers);

} // namespace Tambrel::Sim
