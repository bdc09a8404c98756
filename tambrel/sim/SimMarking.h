#pragma once
// Marking codes in the simulated register: code checks by the fiscal storage and the marking server, codes
// accepted for sale, the storage's queue of notifications about sales of marked goods (read block by block,
// confirmed with their checksums), and the storage archive read for export.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>

namespace Tambrel::Sim {

// A notification as the storage keeps it. Bytes 1-2: format (1), bytes 3-4: the storage's CRC-16/CCITT-FALSE
// of the other bytes (little-endian), bytes 5-8: number, 9-12: Unix time, 13-14: count of codes, then per
// code: planned item status (1 byte), code length (1 byte), the code.
struct MarkingNotification
{
    int number = 0;
    QDateTime dateTime;
    QByteArray data;
    qint64 madeAtMs = 0; // when the storage made it, by the computer's clock (ms since the epoch)
};

struct MarkingState
{
    MarkingState(); // the storage holds the notifications of three earlier sales

    // Checks.
    bool blocked = false;             // work with marking codes blocked by the storage
    bool hasVerificationKey = true;   // the storage holds the key that checks a code's verification code
    bool localCheckPositive = true;   // what the storage's check of a verification code finds
    bool serverOnline = true;         // the marking server answers (else: no answer within the time-out)
    int serverAnswerError = 0;        // 1..7: the storage finds this fault in the server's answer (code 32)
    bool plannedStatusCorrect = true; // what the server says of the planned item status
    int checkStage = 1;               // 1 no code, 2 code sent, 3 status request formed, 4 answer received
    bool pending = false;             // a checked code waits to be accepted or declined
    QByteArray pendingCode;
    int pendingItemStatus = 0;
    int pendingStatus = 0;            // its checking status (KMServerCheckingStatus bits)
    QList<QByteArray> savedCodes;     // accepted codes: they go into the notification of the next receipt
    QList<int> savedStatuses;
    int commandFlags = 0x0F;          // the marking commands the storage allows now

    // Notifications about sales.
    QList<MarkingNotification> notifications;
    int nextNotification = 1;
    int blockSize = 100;              // bytes of one block read
    bool reading = false;
    int readIndex = 0;
    int readOffset = 0;
    // The exchange state reported to FNGetKMServerExchangeStatus: -1 follows the queue (1 while a
    // notification is read, 2 while one waits for its ticket, else 0); any other value is reported as it is.
    int messageState = -1;

    // The storage archive read for export, and the receipts that sold marked goods (tag 1162).
    bool archiveOpen = false;
    QList<quint32> archiveItems;
    QSet<quint32> markedReceipts;

    // Builds a notification of the given codes with its checksum and puts it in the queue.
    MarkingNotification &addNotification(const QDateTime &when, const QList<QByteArray> &codes,
                                         const QList<int> &itemStatuses);
    // Takes a notification out of the queue (confirmed, or sent by the register), keeping a read under way
    // at the notification it was reading.
    void removeNotification(int index);
};

// The storage's checksum of a notification (CRC-16/CCITT-FALSE without bytes 3-4).
quint16 markingNotificationCRC(const QByteArray &data);

} // namespace Tambrel::Sim
