#pragma once
// How the simulated register answers the driver's methods: one handler per method, grouped by concern in
// the Sim*.cpp files. Each concern registers its handlers in registerAll() (SimHandlers.cpp).

#include "SimDevice.h"

#include <QByteArray>

#include <functional>

namespace Tambrel::Sim {

// Result codes the component returns. Texts: resultCodeDescription().
namespace Code {
constexpr int Ok = 0;
constexpr int NoConnection = -1;
constexpr int PortBusy = -2;
constexpr int InvalidParameter = -3; // driver-side: a property value the driver cannot send
constexpr int FNWrongState = 0x02;
constexpr int FNArchiveFull = 0x06;  // no document can be added (its numbers are used up)
constexpr int FNNoData = 0x08;
constexpr int FNInvalidParams = 0x09;
constexpr int InvalidCommandParam = 0x33;
constexpr int NoData = 0x34;
constexpr int NotSupported = 0x37;
constexpr int OverflowCash = 0x46;     // not enough cash in the drawer
constexpr int SessionOver24h = 0x4E;
constexpr int WrongPassword = 0x4F;
constexpr int PrintingPrevious = 0x50; // busy: the previous command is still printing
constexpr int WrongMode = 0x73;
constexpr int PaymentTooSmall = 0x45;  // total of payments below the receipt total
constexpr int TableNotFound = 0x5D;
constexpr int FieldNotFound = 0x5E;
constexpr int FieldNotWritable = 0x5E; // a field that shows the register's identity: no table write changes it
constexpr int RowNotFound = 0x5F;
constexpr int ValueOutOfRange = 0x5B;
constexpr int FNBusy = 0x4B;
constexpr int ReceiptOpen = 0x4A;      // a receipt is open: the command is not possible
constexpr int NonCashTooLarge = 0x4D;  // payments other than cash exceed the receipt total
constexpr int FileOpenError = -13;     // driver-side: a file the driver reads or writes cannot be opened
constexpr int BadFileFormat = -14;     // driver-side: a file the driver reads is not of its kind
} // namespace Code

QString resultCodeDescription(int code);

class CallContext
{
public:
    CallContext(QuorinPrivate &q, Method method) : q(q), method(method) {}

    QuorinPrivate &q;
    Method method;
    std::shared_ptr<SimDevice> device; // the connected register (set for methods that need one)
    QByteArray sent;     // bytes of the command
    QByteArray received; // bytes of the answer (command code and error code are added by the component)
    bool raw = false;    // sent and received are whole frames as they are (raw exchange)

    QVariant get(Prop p) const;
    // Where the property was last written among the writes since the previous call (-1: not written), so
    // that of two properties that carry one value in different forms the later one wins.
    int lastWrite(Prop p) const;
    void set(Prop p, const QVariant &value);
    int getInt(Prop p) const { return get(p).toInt(); }
    bool getBool(Prop p) const { return get(p).toBool(); }
    QString getString(Prop p) const { return get(p).toString(); }
    Currency getCurrency(Prop p) const { return get(p).value<Currency>(); }

    // Connects this component to the register its connection settings name; false when nothing answers.
    bool connect();
    void disconnect();
};

enum class Needs {
    Nothing,  // a driver-level method: answered without a register
    Register, // connects first (as the driver does on any device command), fails with NoConnection
};

using Handler = std::function<int(CallContext &)>;
// A command the register knows only as raw bytes (ExchangeBytes): gets the whole command, fills the answer
// bytes and returns the result code.
using RawHandler = std::function<int(CallContext &, const QByteArray &command, QByteArray &answer)>;

struct MethodSpec
{
    quint16 command = 0; // protocol command code shown in ECRInput/ECROutput (0: none)
    Needs needs = Needs::Register;
    Handler handler;     // empty: the register accepts the command and answers nothing more
    // A dialog of the driver's own: its handler runs without holding the register, and each command the
    // dialog gives takes it for itself.
    bool dialog = false;
};

class HandlerTable
{
public:
    void add(Method m, quint16 command, Handler handler, Needs needs = Needs::Register);
    // A method that opens one of the driver's dialogs (see MethodSpec::dialog).
    void addDialog(Method m, Handler handler, Needs needs = Needs::Register);
    const MethodSpec &spec(Method m) const { return m_specs[int(m)]; }
    // Raw commands by their leading bytes (the longest matching prefix wins).
    void addRaw(const QByteArray &prefix, RawHandler handler);
    const RawHandler *raw(const QByteArray &command) const;
    // Methods that were given a second handler (the later one replaced the first): none in a sound table.
    const QList<Method> &registeredTwice() const { return m_twice; }

private:
    MethodSpec m_specs[MethodCount];
    bool m_registered[MethodCount] = {};
    QList<Method> m_twice;
    QList<std::pair<QByteArray, RawHandler>> m_raw;
};

const HandlerTable &handlers();

// Shared by the concerns: stores a new fiscal document (next number, fiscal sign, date) and returns it. The
// command checks first, before it changes anything, that the storage has room for it (documentRoom).
FNDocument &addDocument(SimDevice &d, int type);
// 0 when the storage can take the documents, else the code of a full storage.
int documentRoom(const SimDevice &d, int documents = 1);
// 0 when a session can be opened as far as the counters go (a session number and the report's document
// left), else the register's code.
int sessionRoom(const SimDevice &d);
// Puts a registration document's data (INN, OFD INN, registration number, tax and work modes, reason codes)
// into the driver's output properties.
void putRegistrationData(CallContext &c, const FNDocument &doc);
// The fiscal tag that TagNumber, TagType and the value properties describe; InvalidParameter when its value
// does not fit its type.
int readFiscalTag(CallContext &c, SimTag &tag);
// A receipt closed: the codes accepted for it go into a notification about the sale.
void markingReceiptClosed(SimDevice &d, const FNDocument &doc);

// The register opens a session by itself when a receipt or a cash operation comes while it is closed.
int ensureSession(SimDevice &d);
// 0 when the register can close a receipt of an operation (index 0 to 3 of its totals): a document number
// left, and the cash (taken in, or out when negative), the total and the payments within their counters.
int receiptRoom(const SimDevice &d, int index, bool correction, Currency cash, Currency due, const Currency *payments,
                int paymentCount = 16);
// Ends the open receipt (closed or cancelled): the fiscal storage has no open document any more.
void closeReceipt(SimDevice &d);

// One registration function per concern.
void registerConnection(HandlerTable &t);
void registerStatus(HandlerTable &t);
void registerTables(HandlerTable &t);
void registerPrinting(HandlerTable &t);
void registerSession(HandlerTable &t);
void registerFN(HandlerTable &t);           // fiscal storage state and documents
void registerReceipts(HandlerTable &t);     // receipts with fiscal tags, cash in and out
void registerFiscalization(HandlerTable &t); // registration, re-registration, closing the fiscal mode
void registerSerialNumber(HandlerTable &t);  // the factory serial number written once
void registerFNDocuments(HandlerTable &t);  // fiscal documents as TLV and as text, TLV data sent
void registerOFD(HandlerTable &t);          // exchange with the OFD: tickets, confirmations, notifications
void registerDumps(HandlerTable &t);         // memory dumps in blocks
void registerRegisters(HandlerTable &t);     // cash and operation registers
void registerTableFiles(HandlerTable &t);    // export and import of all tables, the user font
void registerReports(HandlerTable &t);      // reports without closing, closing reports in the buffer
void registerMarking(HandlerTable &t);      // marking-code checks, notifications, the storage archive
void registerService(HandlerTable &t);       // service commands, logical devices, device search, print server
void registerGraphics(HandlerTable &t);     // graphics memories, pictures, lines and barcodes
void registerLusmar(HandlerTable &t);       // the payment gateway
void registerTextPrinting(HandlerTable &t);   // print buffer, titles, cliche, attributes, paper operations
void registerLegacyReceipts(HandlerTable &t); // receipts of format 1.0: sales, storno, discounts, closings
void registerCorrections(HandlerTable &t);    // correction receipts of format 1.05
void registerTagData(HandlerTable &t);        // tag descriptions, receipt attributes, item codes
void registerTaxOfficer(HandlerTable &t);   // the tax inspector: fiscalization, fiscal-memory and EKLZ reports
void registerReceiptDB(HandlerTable &t);    // the receipt database and the control tape
void registerFirmware(HandlerTable &t);     // firmware update, loader, memory card, authorization key
void registerWares(HandlerTable &t);        // the ware base
void registerTablesDialog(HandlerTable &t); // the driver's table dialog

// A firmware update runs in the register on its own: each query of its status moves it on.
void pollFirmwareUpdate(QuorinPrivate &q);

} // namespace Tambrel::Sim
