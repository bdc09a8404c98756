#pragma once
// A simulated cash register (its state) and the world of registers this machine can reach.

#include "SimFNDocuments.h"
#include "SimFiscalMemory.h"
#include "SimInternals.h"
#include "SimMarking.h"
#include "SimGraphics.h"
#include "SimLusmar.h"
#include "SimModel.h"
#include "SimReports.h"
#include "SimMaintenance.h"
#include "SimService.h"
#include "SimLegacyReceipts.h"
#include "SimStateFile.h"
#include "SimSecrets.h"
#include "SimStateKeeper.h"
#include "SimTextPrinting.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <mutex>
#include <QStringList>
#include <QtNumeric>

#include <atomic>
#include <memory>

namespace Tambrel::Sim {

// What the register's counters hold; the state file holds nothing beyond them, and the register refuses
// what would take a counter past its bound (a full storage, an overflowing total) instead of wrapping.
// Document numbers: what the driver's DocumentNumber, a signed 32-bit integer, carries as a number, and
// what every page takes as one (a real storage's archive ends far below it).
inline constexpr quint32 kMaxDocumentNumber = 0x7FFFFFFFu;
// Session numbers: two bytes.
inline constexpr int kMaxSessionNumber = 0xFFFF;
// Money counters (the cash in the drawer, the non-clearable totals, a document's total): six bytes of
// kopecks, of either sign.
inline constexpr Currency kMaxCounter = Currency::fromRaw(0xFFFFFFFFFFFFLL * 100);
// Whether a counter can take an amount (added, or taken away when negative) and stay within its bound.
inline bool counterTakes(Currency counter, Currency amount)
{
    qint64 sum = 0;
    return !qAddOverflow(counter.raw(), amount.raw(), &sum) && sum >= -kMaxCounter.raw() && sum <= kMaxCounter.raw();
}

// A fiscal document stored in the simulated fiscal storage.
struct FNDocument
{
    quint32 number = 0;
    int type = 0;            // document type as the archive numbers them (1 registration, 2 open session, 3 receipt, ...)
    QDateTime dateTime;
    quint32 fiscalSign = 0;
    int operation = 0;       // receipt: 1 sale, 2 return of sale, 3 purchase, 4 return of purchase
    Currency summ;
    int sessionNumber = 0;
    bool sentToOFD = false;
    qint64 madeAtMs = 0;     // when the register made it, by the computer's clock (ms since the epoch)
    QByteArray tlv;          // the document's data as TLV, where it has any

    // Registration reports (types 1, 6, 11): the registration data in force when the report was made.
    QString inn;
    QString innOFD;
    QString rnm;
    int taxType = 0;         // bits: 0 OSN, 1 USN income, 2 USN income minus expense, 3 ENVD, 4 ESHN, 5 patent
    int workMode = 0;        // bits: 0 encryption, 1 autonomous, 2 automatic, 3 services, 4 BSO, 5 internet
    int workModeEx = 0;      // bits: 0 excise goods, 1 gambling, 2 lottery, 3 printer in an automat
    int reasonCode = 0;      // re-registration reason (FFD 1.0)
    quint32 reasonCodeEx = 0; // re-registration reasons as bits (FFD 1.05 and later)
    // Settlement-state report (type 21): documents the OFD had not confirmed and the date of the first.
    int unconfirmedCount = 0;
    QDateTime firstUnconfirmed;
};

struct FNState
{
    QString serial = QStringLiteral("9999078900012345");
    // Life-state bits of the storage.
    static constexpr int LifeSetUp = 0x01;
    static constexpr int LifeFiscalMode = 0x02;
    static constexpr int LifePostFiscal = 0x04;
    static constexpr int LifeArchiveRead = 0x08;
    int lifeState = LifeSetUp | LifeFiscalMode;
    int currentDocument = 0; // status code of the open document (0: none)
    bool documentDataReceived = false;
    int warningFlags = 0;
    QDateTime expiration;
    QString softVersion = QStringLiteral("fn debug v 2.13");
    int softType = 1;        // 0 debug, 1 serial
    QString implementation = QStringLiteral("ФН-1.2 исп. 15");
    int resource5Year = 250000;  // documents the storage can still hold for five years
    int resource30Day = 6000;    // Kb for the thirty-day storage
    int markingFillPercentage = 3; // -1: the storage keeps no marking notifications
    int osuSupportStatus = 0;    // 0 supported, not active; 1 supported, active; 255 not supported
    int notificationSize = 0;    // bytes of the current marking notification
    // The OKP key update (raw command FE E1 followed by the 4-byte guard the register expects): keys waiting.
    QByteArray okpGuard = QByteArray::fromHex("7A31C40E");
    int okpKeysPending = 2;
    QList<FNDocument> documents;
    QDateTime firstUnsentDate;
    // Non-clearable totals per operation (index 0 sale, 1 return of sale, 2 purchase, 3 return of purchase):
    // receipts, payments by type (Summ1..Summ16) and correction receipts.
    Currency nonClearable[4];
    Currency nonClearablePayments[4][16];
    Currency nonClearableCorrection[4];

    quint32 lastDocumentNumber() const { return documents.isEmpty() ? 0 : documents.last().number; }
    // Whether the storage can number another document.
    bool hasDocumentRoom() const { return lastDocumentNumber() < kMaxDocumentNumber; }
    int unsentCount() const;
    const FNDocument *find(quint32 number) const;
};

// A fiscal tag as the register received it: a plain value, or a structured tag (STLV) with children.
struct SimTag
{
    int number = 0;
    int type = 0;            // 0 byte, 1 uint16, 2 uint32, 3 VLN, 5 bit field, 6 UnixTime, 7 string, 8 STLV, 9 bytes, 11 FVLN
    QVariant value;
    QList<SimTag> children;  // STLV only
};

// One item position of an open receipt.
struct ReceiptPosition
{
    QString name;
    Currency price;
    double quantity = 0;
    Currency summ;
    int operation = 0;       // 1 sale, 2 return of sale, 3 purchase, 4 return of purchase
    int tax = 0;             // 1..10
    Currency taxValue;       // given with TaxValueEnabled, else computed by the register
    int department = 0;
    int paymentTypeSign = 0;
    int paymentItemSign = 0;
    int measureUnit = 0;
    int productAssignedStatus = 0;
    bool divisional = false;
    QString numerator, denominator;
    QList<SimTag> tags;      // tags bound to this position
};

struct ReceiptState
{
    bool open = false;
    int type = 0;            // 0 sale, 1 purchase, 2 return of sale, 3 return of purchase
    Currency total;
    int positions = 0;
    bool correction = false; // a correction receipt
    QList<ReceiptPosition> items;
    QList<SimTag> tags;      // tags sent to the receipt as a whole
    LegacyReceiptTotals legacy; // storno, discounts and surcharges of a receipt of format 1.0

    // The operation as the fiscal documents number it (1 sale, 2 return of sale, 3 purchase, 4 return of purchase).
    int operation() const { return type == 1 ? 3 : type == 2 ? 2 : type == 3 ? 4 : 1; }
};

class SimDevice
{
public:
    explicit SimDevice(const ModelDef &model = defaultModel());

    const ModelDef &model;
    std::mutex mutex; // held by the component for the whole of one method call

    // Device identity
    QString serialNumber = QStringLiteral("0000000000012345");
    QString inn = QStringLiteral("7700000000");
    QString registrationNumber = QStringLiteral("0000000001000123");
    QString softVersion = QStringLiteral("C.1");
    int softBuild = 37895;
    QDate softDate = QDate(2024, 6, 21);
    int logicalNumber = 1;
    // The interface the register says it is reached through (PortNumber of its status: 0 serial, 1 USB,
    // 2 TCP socket, 3 Wi-Fi); -1 follows the driver's connection.
    int reportedPort = -1;

    // Modes
    int ecrMode = 4;         // 4: session closed
    int ecrAdvancedMode = 0; // 0: paper present
    bool sessionOpen = false;
    int sessionNumber = 0;
    QDateTime sessionOpened;
    bool pointPosition = true;
    qint64 clockOffsetMs = 0; // device clock minus the computer's
    bool drawerOpen = false;
    int sensorFlags = -1;     // the printer's sensors as an ECRFlags word, set by a test; -1: from the state
    int lastMode = 4;         // the mode last reported, and the one before it
    int previousMode = 4;
    // Result of the key update made when a session opens (short status): 254 = not needed.
    int updateKeysResultCode = 254;
    int updateKeysStatus = 0;  // bit 0 update needed, bit 1 urgent, bits 2.. keys updated
    int sknoStatus = 0;        // SKNO module state bits (models with an SKNO)
    // CashCore registers: the ASPD mode, and the block after wrong tax inspector passwords.
    bool aspdMode = false;
    bool blockedByTaxPassword = false;

    // Exchange parameters of each of the device's interfaces: port number -> (baud code, timeout)
    QMap<int, std::pair<int, int>> exchangeParams;
    // The TCP port of the TCP-socket interface (128) in the register's one-byte form (port 7778).
    int tcpPortCode = 0x12;

    InternalsState internals; // dumps, user font, totalizers, command latency
    FNState fn;
    FiscalMemoryState fm; // a model without a fiscal storage (model parameter 71 off) reports it
    MarkingState marking;
    ServiceState service;
    MaintenanceState maintenance;          // tax inspector, keys, firmware, memory card, wares
    ReceiptState receipt;
    // The structured tag being composed (FNBeginSTLVTag .. FNAddTag .. send); open until it is sent.
    bool stlvOpen = false;
    SimTag stlv;
    Currency cashInDrawer;   // cash the register counts in its drawer
    QStringList paper; // every printed line, in order
    FNDocumentRead fnRead;               // the document requested as TLV
    OFDLink ofdLink;                     // the storage's link to the OFD
    ZReportBuffer zBuffer;               // closing reports waiting in the buffer
    SimGraphics graphics; // graphics memories and what was printed other than text
    SimLusmar lusmar;     // the payment gateway
    TextPrintingState print; // print buffer, cliche, trailer, non-fiscal document, test run

    QDateTime now() const { return QDateTime::currentDateTime().addMSecs(clockOffsetMs); }

    // Device tables: values by (table, row, field); the model's defaults where nothing was written, and the
    // register's own identity and registration in the fields that show them (FieldDef::holds), whatever was
    // written there: setTableValue keeps nothing over them.
    QVariant tableValue(int table, int row, int field) const;
    void setTableValue(int table, int row, int field, const QVariant &value);
    // Whether a table write from outside the register (the table command, an import of all tables) may put
    // the value in the field: 0, or the register's code. Every such write asks before it writes.
    int tableWriteCode(int table, int field, const QVariant &value) const;
    // Back to the defaults: what was written is forgotten; the identity fields show the register's own.
    void resetTable(int table);
    struct TableCell
    {
        int table = 0, row = 0, field = 0;
        QVariant value;
    };
    // The values written over the model's defaults, in table, row and field order.
    QList<TableCell> writtenTableValues() const;

    // Operator number for a password, 0 when no operator has it.
    int operatorForPassword(int password) const;

private:
    const FieldDef *fieldDef(int table, int field) const;
    QVariant heldValue(Holds what) const;
    QHash<quint64, QVariant> m_tableValues;
};

// Where registers stand: serial ports (COM number and baud code) and TCP addresses on this machine.
class SimWorld
{
public:
    static SimWorld &instance();

    // Back to the default: one register on COM1 at 115200 baud (code 6) and on TCP 127.0.0.1:7778 (also at
    // 192.168.137.111:7778, the address of its network table), as the tests know it: no profile, no state
    // file (see start()).
    void reset();
    void clear();

    std::shared_ptr<SimDevice> placeSerial(int comNumber, int baudCode, std::shared_ptr<SimDevice> device = {});
    std::shared_ptr<SimDevice> placeTcp(const QString &host, int port, std::shared_ptr<SimDevice> device = {});

    std::shared_ptr<SimDevice> serial(int comNumber, int baudCode) const;
    // The device on a COM port whatever the baud code (nullptr when none).
    std::shared_ptr<SimDevice> serialAnyBaud(int comNumber) const;
    std::shared_ptr<SimDevice> tcp(const QString &host, int port) const;
    std::shared_ptr<SimDevice> defaultDevice() const;
    // Every TCP address with the register standing there.
    struct TcpPlace { QString host; int port = 0; std::shared_ptr<SimDevice> device; };
    QList<TcpPlace> tcpPlaces() const;

    // How long a method waits (at most) for a port where nothing answers, in ms; 0 by default.
    void setNoAnswerDelay(int ms);
    int noAnswerDelay() const;

    // ---- the register of a program: where it starts from, where it is kept (SimRegisterStart.cpp) ----
    struct Start
    {
        QString profile;        // named explicitly: the register starts from this profile again
        QString defaultProfile; // when none is named and no state is saved (empty: the component's default)
        QString stateFile;      // where the register's state is kept between runs (empty: nowhere)
    };
    struct StartReport
    {
        QString profile;      // the profile the register started from; empty when it came from its state
        QString notice;       // what the user is told: a profile named, a state file passed over or damaged
        bool damaged = false; // the state file could not be read (it was moved aside, see the notice)
    };
    // Puts the register a program starts with in place of the default register (on the places where the
    // default one stood): the profile named, else the saved state, else the default profile. A damaged or
    // unreadable state file is moved aside (".damaged") and reported in the notice.
    StartReport start(const Start &how);
    // At a program's first driver object: start() as the environment (TAMBREL_SIM_PROFILE,
    // TAMBREL_SIM_STATE) and the component's settings say, once per process, unless the world was started
    // or reset already. Logs the start; reports a damaged state file once in a message box as well.
    void startOnce();
    // Starts the register again from a profile now (the properties dialog); the state file stays in use.
    StartReport restart(const QString &profile);
    // Writes the default register's state to the state file given at start, whole or not at all (nothing
    // when there is none); false with the reason when it could not be written.
    bool saveState(QString *error = nullptr) const;
    // The state is kept as the register changes: after each command given to a register (the component
    // calls commandGiven() once the register is free again), a writer of its own writes the default
    // register's state a fraction of a second later, whole, when it differs from what was written last; the
    // commands of that while are written together, and no command waits for the file. keepState() writes at
    // once what is not written yet (a driver object freed, the program's end).
    void commandGiven();
    bool keepState(QString *error = nullptr) const;
    // How many times the state was written to its file since the program started.
    quint64 stateWrites() const;
    // Ends the writer (the program's end, after keepState()); commands given later are kept by keepState().
    void stopKeeping();
    StartReport lastStart() const;
    QString stateFile() const;
    // The state file of a program when the environment names none.
    static QString defaultStateFile();

private:
    SimWorld();
    ~SimWorld();
    void placeDefault();
    void replaceDefault(const std::shared_ptr<SimDevice> &device);
    bool writeState(bool onlyWhenChanged, QString *error) const;
    bool writeStateText(bool onlyWhenChanged, QString *error) const;
    void prepareState() const;
    // The text of the register's state as last made, begun anew for another register (m_saveMutex held).
    void readyText(const std::shared_ptr<SimDevice> &device) const;
    mutable std::mutex m_mutex;
    std::mutex m_startMutex; // held through startOnce()
    // Held while the state is made into text and written; the members below are what the file was last
    // given.
    mutable std::mutex m_saveMutex;
    mutable StateText m_text;                 // the text of this register's state
    mutable std::weak_ptr<SimDevice> m_textOf;
    mutable QString m_writtenTo;              // the file the text was written to whole (empty: not written)
    mutable bool m_writeFailed = false;       // the last write failed (told once)
    mutable std::atomic<quint64> m_stateWrites{0};
    std::atomic<bool> m_keeping{false};       // a state file is in use: commands given are kept
    std::unique_ptr<StateKeeper> m_keeper;
    mutable SecretKeeping m_secrets;          // the passwords of the register kept: in the secret store
    bool m_started = false;
    QString m_stateFile;
    StartReport m_lastStart;
    QMap<std::pair<int, int>, std::shared_ptr<SimDevice>> m_serial;
    QMap<std::pair<QString, int>, std::shared_ptr<SimDevice>> m_tcp;
    std::shared_ptr<SimDevice> m_default;
    int m_noAnswerDelay = 0;
};

} // namespace Tambrel::Sim
