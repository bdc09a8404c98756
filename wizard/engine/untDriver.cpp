/*
 * Owns the single driver object and wraps its property-then-call protocol. Each routine sets the
 * driver's properties and then calls a method whose non-zero result Check turns into an exception.
 * Table routines first map table numbers through model parameters. Each one holds the sequence
 * lock for its whole sequence, so a worker thread's reads never interleave with the GUI's calls.
 * Fiscal-storage calls go through CallRepeated, which retries the busy codes. RegisterKKT combines
 * all of these: it writes the tables, begins the report, sends tags and sets properties, then
 * builds the report, cancelling the document if anything fails inside the report.
 */
#include "untDriver.h"

#include "BinUtils.h"
#include "Exceptions.h"
#include "SequenceLock.h"
#include "untRegParams.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>

namespace orvelle {

namespace {

// Null until CreateDriver succeeds and again after FreeDriver; Driver() raises while it is null.
std::unique_ptr<Tambrel::TQuorin> g_driver;

// Start from the TBusyRetry defaults (100 calls, 50 ms apart). Atomics let any thread read them
// while SetBusyRetry stores them.
std::atomic<int> g_retryAttempts{TBusyRetry{}.attempts};
std::atomic<int> g_retryPause{TBusyRetry{}.pauseMs};

// The only two results CallRepeated repeats on.
bool isBusy(int code) { return code == ResultPrinting || code == ResultFNBusy; }

// Addresses a table cell: the table number through CorrectTableNumber, then row and field.
void selectCell(int table, int row, int field)
{
    // Resolved before any cell property is set, because for tables 18, 19 and 24 this issues its
    // own model-parameter read on the same object. That read raises if it fails.
    const int number = CorrectTableNumber(table);
    Tambrel::TQuorin &d = Driver();
    d.setTableNumber(number);
    d.setRowNumber(row);
    d.setFieldNumber(field);
}

int readModelParam(int number)
{
    Tambrel::TQuorin &d = Driver();
    d.setModelParamNumber(number);
    Check(d.ReadModelParamValue());
    // A failed read raises through Check, so the value is only read after a successful call.
    return d.ModelParamValue().toInt();
}

} // namespace

QString MinDriverVersionText()
{
    return QStringLiteral("%1.%2.%3.%4").arg(MinDriverMajor).arg(MinDriverMinor).arg(MinDriverRelease).arg(MinDriverBuild);
}

// ---------------------------------------------------------------------------------------------------------
// The driver object

Tambrel::TQuorin &Driver()
{
    // Every routine here goes through this call, so using the driver before CreateDriver raises
    // instead of dereferencing null.
    if (!g_driver)
        throw tessarin::Exception(QCoreApplication::translate("orvelle::untDriver", "Объект драйвера не создан"));
    return *g_driver;
}

bool DriverExists()
{
    return bool(g_driver);
}

void CreateDriver()
{
    // A second call keeps the existing object and its settings.
    if (g_driver)
        return;
    try {
        g_driver = std::make_unique<Tambrel::TQuorin>();
    } catch (const Tambrel::ComponentError &e) {
        // The component's own exception type becomes tessarin::Exception, so callers catch one
        // type.
        throw tessarin::Exception(e.message());
    }
    // Every access takes the driver's sequence lock, so a background task that holds it for a sequence
    // (TDriverSequence) is never interleaved with the pages' calls.
    g_driver->setAccessGate(&tessarin::DriverAccessGate());
    g_driver->setOFDExchangeSuspended(true);
}

void FreeDriver()
{
    g_driver.reset();
}

QString ResultText(int code)
{
    // Needs the object: with no driver this raises the "not created" error instead.
    return QCoreApplication::translate("orvelle::untDriver", "Ошибка %1, %2").arg(code).arg(Driver().ResultCodeDescription());
}

void Check(int code)
{
    if (code == 0)
        return;
    throw tessarin::Exception(ResultText(code));
}

// ---------------------------------------------------------------------------------------------------------
// Model queries

bool NewModelParam()
{
    // A model that cannot answer parameter 28 is no new model. The result is looked at all the same: a
    // failed read must not leave the decision to the value an earlier query left behind.
    Tambrel::TQuorin &d = Driver();
    d.setModelParamNumber(28);
    if (d.ReadModelParamValue() != 0)
        return false;
    return d.ModelParamValue().toBool();
}

bool IsNewModel()
{
    // A failed metrics call raises here, while a failed parameter read in NewModelParam only gives
    // false.
    Check(Driver().GetDeviceMetrics());
    return NewModelParam();
}

bool IsModel19()
{
    Check(Driver().GetDeviceMetrics());
    return Driver().UModel() == 19;
}

int CorrectTableNumber(int table)
{
    // For example, table 18 becomes whatever model parameter 72 reads, and table 17 stays 17.
    switch (table) {
    case 18: return readModelParam(72);
    case 19: return readModelParam(73);
    case 24: return readModelParam(75);
    default: return table;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Device tables
//
// Each routine holds the driver's sequence lock for its whole sequence (cell selection, read or write, the
// value), so a worker thread may call them between the pages' calls.

void WriteTableStr(int table, int row, int field, const QString &value)
{
    // The guard lives to the end of the scope, so the lock is also released when Check throws.
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    Tambrel::TQuorin &d = Driver();
    d.setValueOfFieldString(value);
    Check(d.WriteTable());
}

void WriteTableValue(int table, int row, int field, int value)
{
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    Tambrel::TQuorin &d = Driver();
    Check(d.GetFieldStruct());
    // A non-zero FieldType means a string field, so 5 is written as "5"; otherwise it is written
    // as the integer 5.
    if (d.FieldType())
        d.setValueOfFieldString(QString::number(value));
    else
        d.setValueOfFieldInteger(value);
    Check(d.WriteTable());
}

void WriteTableInt(int table, int field, int value)
{
    const tessarin::TDriverSequence sequence;
    // The row is always 1 here.
    selectCell(table, 1, field);
    Tambrel::TQuorin &d = Driver();
    d.setValueOfFieldInteger(value);
    Check(d.WriteTable());
}

QString ReadTableStr(int table, int row, int field)
{
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    Check(Driver().ReadTable());
    return Driver().ValueOfFieldString();
}

int ReadTableInt(int table, int row, int field)
{
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    Check(Driver().ReadTable());
    return Driver().ValueOfFieldInteger();
}

QString ReadTableStrOpt(int table, int row, int field)
{
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    const int code = Driver().ReadTable();
    // Only result 93 is softened; any other non-zero code still raises.
    if (code == ResultNoTableOrField)
        return {};
    Check(code);
    return Driver().ValueOfFieldString();
}

int ReadTableIntOpt(int table, int row, int field)
{
    const tessarin::TDriverSequence sequence;
    selectCell(table, row, field);
    const int code = Driver().ReadTable();
    if (code == ResultNoTableOrField)
        return 0;
    Check(code);
    return Driver().ValueOfFieldInteger();
}

QString ReadAddressFields(int table, int firstField)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ReadTableInt(table, 1, firstField))
        .arg(ReadTableInt(table, 1, firstField + 1))
        .arg(ReadTableInt(table, 1, firstField + 2))
        .arg(ReadTableInt(table, 1, firstField + 3));
}

void WriteAddressFields(int table, int firstField, const std::array<quint8, 4> &bytes)
{
    // Each byte goes through WriteTableValue, so every field's own type decides whether it is
    // written as text or as a number.
    for (int k = 0; k < 4; ++k)
        WriteTableValue(table, 1, firstField + k, bytes[k]);
}

// ---------------------------------------------------------------------------------------------------------
// FFD version field

int ReadFFD()
{
    // New models keep the version in table 10, field 4, while others use table 17, field 17;
    // IsNewModel raises if the metrics call fails.
    if (IsNewModel())
        return ReadTableInt(10, 1, 4);
    return ReadTableInt(17, 1, 17);
}

void WriteFFD(int ffd)
{
    if (IsNewModel()) {
        // On new models the value 1 is stored as 0 in field 29, and other values are written as
        // given. On old models a positive value also sets field 3 to 2.
        WriteTableValue(10, 1, 29, ffd == 1 ? 0 : ffd);
    } else {
        WriteTableValue(17, 1, 17, ffd);
        if (ffd > 0)
            WriteTableValue(17, 1, 3, 2);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Busy repetition and fiscal tags

TBusyRetry BusyRetry()
{
    return TBusyRetry{g_retryAttempts.load(), g_retryPause.load()};
}

void SetBusyRetry(const TBusyRetry &retry)
{
    // Clamped so that at least one call is made and the pause is never negative; an attempts value
    // of 0 becomes 1.
    g_retryAttempts = qMax(1, retry.attempts);
    g_retryPause = qMax(0, retry.pauseMs);
}

int CallRepeated(Tambrel::Method method)
{
    const TBusyRetry retry = BusyRetry();
    int code = Driver().call(method);
    // attempt counts the calls already made. With 100 attempts and 50 ms, a device that stays busy
    // gets 100 calls and 99 pauses, about 5 s, and the last busy code is returned.
    for (int attempt = 1; isBusy(code) && attempt < retry.attempts; ++attempt) {
        if (retry.pauseMs > 0)
            QThread::msleep(retry.pauseMs);
        code = Driver().call(method);
    }
    return code;
}

void SendTagStr(int tag, const QString &value)
{
    Tambrel::TQuorin &d = Driver();
    d.setTagNumber(tag);
    d.setTagValueStr(value);
    d.setTagType(7);
    // The busy retry runs first, and only then is the final result checked.
    Check(CallRepeated(Tambrel::Method::FNSendTag));
}

void SendTagByte(int tag, int value)
{
    Tambrel::TQuorin &d = Driver();
    d.setTagNumber(tag);
    d.setTagValueInt(value);
    d.setTagType(0);
    Check(CallRepeated(Tambrel::Method::FNSendTag));
}

// ---------------------------------------------------------------------------------------------------------
// Registration

void RegisterKKT(const TRegParams &p)
{
    using Tambrel::Method;
    Tambrel::TQuorin &d = Driver();

    d.setTimeout(10000);
    // Asked once and reused to choose table numbers, tags and the build method.
    const bool isNew = IsNewModel();
    if (isNew)
        WriteTableValue(10, 1, 32, 1);
    WriteFFD(p.FFD);

    WriteTableStr(18, 1, 7, p.User);
    WriteTableStr(18, 1, 8, p.Cashier);
    WriteTableStr(18, 1, 9, p.Address);
    WriteTableStr(18, 1, 10, p.OFDName);
    WriteTableStr(18, 1, 11, p.OFDUrl);
    WriteTableStr(18, 1, 12, p.OFDINN);
    WriteTableStr(18, 1, 13, p.TaxOfficeURL);
    WriteTableStr(18, 1, 14, p.PayPlace);
    WriteTableStr(18, 1, 15, p.SenderEmail);

    // Bit 2 of WorkMode decides whether the automat number is written: table 16 on new models,
    // table 24 (mapped by parameter 75) on others.
    const bool automatic = tessarin::TestBit(p.WorkMode, 2);
    if (isNew) {
        WriteTableValue(13, 1, 21, p.WorkModeEx);
        if (automatic)
            WriteTableStr(16, 1, 1, p.AutomatNumber);
    } else {
        if (p.FFD == 2)
            WriteTableValue(18, 1, 16, p.Agent);
        WriteTableValue(18, 1, 21, p.WorkModeEx);
        if (automatic)
            WriteTableStr(24, 1, 1, p.AutomatNumber);
    }

    // The OFD address is written only when OFD exchange is enabled, and the KM server only for FFD
    // 4.
    if (p.OFDEnabled) {
        WriteTableStr(19, 1, 1, p.OFDServer);
        WriteTableValue(19, 1, 2, p.OFDPort);
    }
    if (p.FFD == 4) {
        WriteTableStr(19, 1, 5, p.ServerKM);
        WriteTableValue(19, 1, 6, p.PortKM);
    }

    // FirstTime gives 0 even when NewFN is set, NewFN alone gives 1, and any other re-registration
    // gives 2.
    d.setReportTypeInt(p.FirstTime ? 0 : (p.NewFN ? 1 : 2));

    // Everything written above lies outside the try, because no document is open yet and there is
    // nothing to cancel.
    try {
        Check(CallRepeated(Method::FNBeginRegistrationReport));
        if (!p.CashierINN.isEmpty())
            SendTagStr(1203, p.CashierINN);
        if (p.FFD == 2 && p.Agent != 0 && isNew)
            SendTagByte(1057, p.Agent);
        // The extended reason codes go to row 1, field 22: table 13 on new models, table 18 (via
        // parameter 72) on others.
        if (!p.FirstTime && p.FFD > 2)
            WriteTableInt(isNew ? 13 : 18, 22, int(p.ReasonCodesEx));

        d.setINN(p.INN);
        d.setKKTRegistrationNumber(p.RNM);
        d.setTaxType(p.TaxSystem);
        d.setWorkMode(p.WorkMode);
        // A new fiscal storage forces reason code 1 whatever ReasonCode holds.
        d.setRegistrationReasonCode(p.NewFN ? 1 : p.ReasonCode);
        d.WaitForPrinting();

        // FirstTime builds a registration report. NewFN builds a re-registration on new models but
        // a registration on old ones. Anything else builds a re-registration.
        Method build = Method::FNBuildReregistrationReport;
        if (p.FirstTime)
            build = Method::FNBuildRegistrationReport;
        else if (p.NewFN)
            build = isNew ? Method::FNBuildReregistrationReport : Method::FNBuildRegistrationReport;
        Check(CallRepeated(build));
    } catch (...) {
        // The cancel result is ignored, so the original error is the one rethrown.
        d.FNCancelDocument();
        throw;
    }
}

} // namespace orvelle
