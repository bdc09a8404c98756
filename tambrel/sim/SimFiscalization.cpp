// Registration and re-registration of the register with its fiscal storage: the report begun in the
// storage, the tags sent into it (answered by the receipts concern: any open document takes them), the
// report built from the driver's registration properties and the device tables, and the results read back.
// Closing the fiscal mode belongs to the fiscal-storage concern.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

#include <algorithm>

namespace Tambrel::Sim {

namespace {


// Report types as the driver's ReportTypeInt numbers them.
constexpr int kRegistration = 0;
constexpr int kReregistrationNewFN = 1;
constexpr int kReregistration = 2;

// The storage's code of the open report for each report type.
constexpr int kDocumentCodes[] = {0x01, 0x12, 0x13};

const QDate kTimeBase(1899, 12, 30);

int reportTypeOfOpenDocument(const SimDevice &d)
{
    for (int type = kRegistration; type <= kReregistration; ++type)
        if (d.fn.currentDocument == kDocumentCodes[type])
            return type;
    return -1;
}

bool isNewGeneration(const SimDevice &d)
{
    const ModelParam *p = d.model.param(28);
    return p && p->value.toBool();
}

// A device table the model names by a model parameter (72 fiscal storage, 73 OFD, 75 embedded devices).
int tableByParam(const SimDevice &d, int param, int fallback)
{
    const ModelParam *p = d.model.param(param);
    return p ? p->value.toInt() : fallback;
}

bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Whether the storage's life state allows a report of the type: a first registration and a change of
// storage need a storage set up but not yet fiscal; a re-registration needs the fiscal mode.
int checkState(const SimDevice &d, int reportType)
{
    if (d.receipt.open)
        return Code::ReceiptOpen;
    if (d.sessionOpen)
        return Code::WrongMode;
    const int life = d.fn.lifeState;
    if (life & FNState::LifePostFiscal)
        return Code::FNWrongState;
    const bool fiscal = life & FNState::LifeFiscalMode;
    if (reportType == kReregistration ? !fiscal : (fiscal || !(life & FNState::LifeSetUp)))
        return Code::FNWrongState;
    return Code::Ok;
}

int beginReport(CallContext &c)
{
    SimDevice &d = *c.device;
    const int type = c.getInt(Prop::ReportTypeInt);
    if (type < kRegistration || type > kReregistration)
        return Code::FNInvalidParams;
    if (d.fn.currentDocument != 0)
        return Code::FNWrongState; // another document is open in the storage
    if (const int rc = checkState(d, type))
        return rc;
    d.fn.currentDocument = kDocumentCodes[type];
    d.fn.documentDataReceived = false;
    return Code::Ok;
}

// Builds the report begun (or, when none is open, the one the command stands for, as the driver begins
// it itself). `allowed` lists the report types this command builds.
int buildReport(CallContext &c, int implicitType, std::initializer_list<int> allowed)
{
    SimDevice &d = *c.device;
    int type = reportTypeOfOpenDocument(d);
    if (type < 0) {
        if (d.fn.currentDocument != 0)
            return Code::FNWrongState;
        type = implicitType;
    }
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end())
        return Code::FNWrongState;
    if (const int rc = checkState(d, type))
        return rc;

    const QString inn = c.getString(Prop::INN).trimmed();
    const QString rnm = c.getString(Prop::KKTRegistrationNumber).trimmed();
    const int taxType = c.getInt(Prop::TaxType);
    const int workMode = c.getInt(Prop::WorkMode);
    const int reason = c.getInt(Prop::RegistrationReasonCode);
    if ((inn.length() != 10 && inn.length() != 12) || !allDigits(inn))
        return Code::FNInvalidParams;
    if (rnm.isEmpty() || rnm.length() > 20 || !allDigits(rnm))
        return Code::FNInvalidParams;
    if (taxType < 1 || taxType > 0x3F || workMode < 0 || workMode > 0xFF)
        return Code::FNInvalidParams;
    if (type != kRegistration && (reason < 1 || reason > 4))
        return Code::FNInvalidParams;
    if (const int rc = documentRoom(d))
        return rc;

    // What the tables hold goes into the report with the properties.
    const bool newGeneration = isNewGeneration(d);
    const int fnTable = tableByParam(d, 72, 18);
    const int modeTable = newGeneration ? 13 : fnTable;
    if (newGeneration) {
        // The FFD version chosen for the registration becomes the register's version (0 stands for 1.0).
        const int ffd = d.tableValue(10, 1, 29).toInt();
        d.setTableValue(10, 1, 4, QVariant(qlonglong(ffd == 0 ? 1 : ffd)));
    }

    FNDocument &doc = addDocument(d, type == kRegistration ? 1 : 11);
    doc.inn = inn;
    doc.rnm = rnm;
    doc.innOFD = d.tableValue(fnTable, 1, 12).toString().trimmed();
    doc.taxType = taxType;
    doc.workMode = workMode;
    doc.workModeEx = int(d.tableValue(modeTable, 1, 21).toLongLong() & 0xFF);
    doc.reasonCode = type == kRegistration ? 0 : reason;
    doc.reasonCodeEx = type == kRegistration ? 0 : quint32(d.tableValue(modeTable, 1, 22).toLongLong());

    // The register's identity, which the fiscal-storage table shows.
    d.inn = inn;
    d.registrationNumber = rnm;
    d.setTableValue(10, 1, 1, QVariant(qlonglong(workMode)));
    d.setTableValue(10, 1, 2, QVariant(qlonglong(taxType)));
    d.fn.lifeState = (d.fn.lifeState | FNState::LifeSetUp | FNState::LifeFiscalMode) & ~FNState::LifePostFiscal;
    d.fn.currentDocument = 0;
    d.fn.documentDataReceived = false;

    d.paper.append(type == kRegistration ? QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ")
                                         : QStringLiteral("ОТЧЕТ ОБ ИЗМ. ПАРАМЕТРОВ РЕГИСТРАЦИИ"));
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::FiscalSignAsString, QString::number(doc.fiscalSign));
    return Code::Ok;
}

void putRegistration(CallContext &c, const FNDocument &doc)
{
    c.set(Prop::Date, doc.dateTime.date().startOfDay());
    c.set(Prop::Time, QDateTime(kTimeBase, doc.dateTime.time()));
    putRegistrationData(c, doc);
    c.set(Prop::DocumentNumber, int(doc.number));
    c.set(Prop::FiscalSign, int(doc.fiscalSign));
    c.set(Prop::FiscalSignAsString, QString::number(doc.fiscalSign));
}

// The registration reports (first registration and re-registrations) in the storage, oldest first.
QList<const FNDocument *> registrations(const SimDevice &d)
{
    QList<const FNDocument *> list;
    for (const FNDocument &doc : d.fn.documents)
        if (doc.type == 1 || doc.type == 11)
            list.append(&doc);
    return list;
}

} // namespace

void putRegistrationData(CallContext &c, const FNDocument &doc)
{
    c.set(Prop::INN, doc.inn);
    c.set(Prop::INNOFD, doc.innOFD);
    c.set(Prop::KKTRegistrationNumber, doc.rnm);
    c.set(Prop::TaxType, doc.taxType);
    c.set(Prop::WorkMode, doc.workMode);
    c.set(Prop::WorkModeEx, doc.workModeEx);
    c.set(Prop::RegistrationReasonCode, doc.reasonCode);
    c.set(Prop::RegistrationReasonCodeEx, int(doc.reasonCodeEx));
}

void registerFiscalization(HandlerTable &t)
{
    t.add(Method::FNBeginRegistrationReport, 0xFF30, &beginReport);
    t.add(Method::FNBuildRegistrationReport, 0xFF31, [](CallContext &c) {
        return buildReport(c, kRegistration, {kRegistration, kReregistrationNewFN});
    });
    t.add(Method::FNBuildReregistrationReport, 0xFF37, [](CallContext &c) {
        return buildReport(c, kReregistration, {kReregistrationNewFN, kReregistration});
    });
    // The last registration (first or re-registration) of the storage.
    t.add(Method::FNGetFiscalizationResult, 0xFF32, [](CallContext &c) {
        const QList<const FNDocument *> list = registrations(*c.device);
        if (list.isEmpty())
            return Code::FNNoData;
        putRegistration(c, *list.last());
        return Code::Ok;
    });
    // A registration by its number: 1 the first registration, then the re-registrations in order.
    t.add(Method::FNGetFiscalizationResultByNumber, 0xFF44, [](CallContext &c) {
        const QList<const FNDocument *> list = registrations(*c.device);
        const int n = c.getInt(Prop::RegistrationNumber);
        if (n < 1 || n > list.size())
            return Code::FNNoData;
        putRegistration(c, *list.at(n - 1));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
