#pragma once
// The registration record the wizard fills page by page and writes into the register, the accessors
// of its bit-set fields, and the registration report built from it.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace orvelle {

class TSlip;

// One-byte choice fields (TaxSystem, Agent, WorkMode, WorkModeEx) and the ReasonCode / FFD codes hold
// NotChosen while nothing was chosen.
constexpr quint8 NotChosen = 255;

struct TRegParams
{
    bool FirstTime = false;     // first registration (otherwise a re-registration)
    bool OFDEnabled = false;    // the register has an OFD settings table
    bool NewFN = false;         // re-registration because the fiscal storage was replaced
    QString INN;                // the user's INN
    QString RNM;                // registration number
    QString User;               // user's name (organisation)
    QString Cashier;
    QString Address;            // settlement address
    quint8 TaxSystem = NotChosen;  // bit set of tax systems
    quint8 Agent = NotChosen;      // bit set of agent kinds; 0 = no agent
    quint8 WorkMode = NotChosen;   // bit set of work modes
    quint8 WorkModeEx = NotChosen; // bit set of extended work modes
    QString AutomatNumber;      // number of the automatic settlement device
    int ReasonCode = NotChosen; // re-registration reason 1..4
    int FFD = NotChosen;        // FFD version code 0..4 (GetFFDText)
    QString TaxOfficeURL;
    QString SenderEmail;
    QString PayPlace;           // settlement place
    QString OFDName;
    QString OFDUrl;
    QString OFDINN;
    QString OFDServer;
    int OFDPort = 0;
    QString CashierINN;         // may be empty
    QString J4FactoryCode;      // customer edition: factory code
    int DocType = 0;            // document type read back after the operation
    bool PrinterInAutomat = false;
    QString FNSerial;           // fiscal storage serial number
    QString KKTSerial;          // register serial number
    QDateTime DateTime;         // registration document date and time (read back)
    int DocNumber = 0;          // registration document number (read back)
    QString FiscalSign;         // registration document fiscal sign (read back)
    QString VersionKKT;         // register version text (read back)
    bool LotterySign = false;
    bool GameSign = false;
    bool ExciseSign = false;
    bool DeliveryTradeSign = false;
    bool PayTerminalSign = false;
    quint32 ReasonCodesEx = 0;  // bit set of extended reason codes (bits 0..21, 31)
    QString ServerKM;           // marking-code check server (FFD 1.2)
    int PortKM = 0;

    // Customer edition (J4File): reads the customer's registration parameter file into these fields;
    // writes the registration report.
    void LoadFromJ4File(const QString &fileName);
    void SaveJ4Report(const QString &fileName) const;
};

// Tax systems (TaxSystem)
bool TaxOSN(quint8 value);            // bit 0: general system
bool TaxUSNIncome(quint8 value);      // bit 1: simplified, income
bool TaxUSNIncomeExpense(quint8 value); // bit 2: simplified, income minus expense
bool TaxENVD(quint8 value);           // bit 3: imputed income
bool TaxESHN(quint8 value);           // bit 4: agricultural tax
bool TaxPSN(quint8 value);            // bit 5: patent
void SetTaxOSN(quint8 &value);
void SetTaxUSNIncome(quint8 &value);
void SetTaxUSNIncomeExpense(quint8 &value);
void SetTaxENVD(quint8 &value);
void SetTaxESHN(quint8 &value);
void SetTaxPSN(quint8 &value);

// Work modes (WorkMode)
bool ModeEncryption(quint8 value);    // bit 0
bool ModeAutonomous(quint8 value);    // bit 1
bool ModeAutomatic(quint8 value);     // bit 2: automatic settlement device
bool ModeServices(quint8 value);      // bit 3
bool ModeBSO(quint8 value);           // bit 4: strict-report forms
bool ModeInternet(quint8 value);      // bit 5
void SetModeEncryption(quint8 &value);
void SetModeAutonomous(quint8 &value);
void SetModeAutomatic(quint8 &value);
void SetModeServices(quint8 &value);
void SetModeBSO(quint8 &value);
void SetModeInternet(quint8 &value);

// Agent kinds (Agent)
void SetAgentBankPayAgent(quint8 &value);    // bit 0
void SetAgentBankPaySubagent(quint8 &value); // bit 1
void SetAgentPayAgent(quint8 &value);        // bit 2
void SetAgentPaySubagent(quint8 &value);     // bit 3

// Report texts of the bit-set fields (" [ОСН]" ...); empty for a bit without a text.
QString TaxSystemText(int bit);   // bits 0..5
QString WorkModeText(int bit);    // bits 0..7
QString WorkModeExText(int bit);  // bits 0..7
QString AgentText(int bit);       // bits 0..6
// Text of an extended reason-code bit (0..21 and 31); empty for any other bit.
QString ReasonCodeExText(int bit);

// Appends the registration report of the given record to the slip (the caller sets the layout first).
void AddRegReport(TSlip &slip, const TRegParams &params, bool header);
// The same for the wizard's current record (the controller's RegParams).
void AddRegReport(TSlip &slip, bool header);
// Appends the extended reason-code block.
void AddReasonCodes(TSlip &slip, quint32 reasonCodes);

} // namespace orvelle
