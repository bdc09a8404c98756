// The register's ware base: records by code, with their money registers.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"


namespace Tambrel::Sim {

namespace {

constexpr int kMaxWareCode = 9999;

const Prop kTaxes[4] = {Prop::Tax1, Prop::Tax2, Prop::Tax3, Prop::Tax4};

// Each of the four tax properties must hold 0 to 4; a single value outside that range rejects the
// whole call.
bool validTaxes(CallContext &c)
{
    for (Prop p : kTaxes)
        if (c.getInt(p) < 0 || c.getInt(p) > 4)
            return false;
    return true;
}

// Returns 0 for any code outside 1..9999, so callers test the result for zero instead of checking
// the range again; a requested code of 0 is rejected too.
int wareCode(CallContext &c)
{
    const int code = c.getInt(Prop::WareCode);
    return code >= 1 && code <= kMaxWareCode ? code : 0;
}

} // namespace

void registerWares(HandlerTable &t)
{
    t.add(Method::ReadWare, 0x4E, [](CallContext &c) {
        const auto &wares = c.device->maintenance.wares;
        const int code = wareCode(c);
        if (!code)
            return Code::InvalidCommandParam;
        // A valid code with no record gives NoData, not InvalidCommandParam, so callers can tell a
        // bad code from a missing ware.
        if (!wares.contains(code))
            return Code::NoData;
        const WareRecord &w = wares[code];
        c.set(Prop::Department, w.department);
        c.set(Prop::Price, QVariant::fromValue(w.price));
        c.set(Prop::StringForPrinting, w.name);
        for (int i = 0; i < 4; ++i)
            c.set(kTaxes[i], w.taxes[i]);
        return Code::Ok;
    });
    t.add(Method::UpdateWare, 0x4F, [](CallContext &c) {
        const int code = wareCode(c);
        const int department = c.getInt(Prop::Department);
        const Currency price = c.getCurrency(Prop::Price);
        // All checks run before anything is written, so a rejected call leaves an existing record
        // unchanged.
        if (!code || department < 0 || department > 16 || price < Currency() || !validTaxes(c))
            return Code::InvalidCommandParam;
        // Indexing by code adds a default record when none exists, so the same call both creates
        // and overwrites a ware.
        WareRecord &w = c.device->maintenance.wares[code];
        w.department = department;
        w.price = price;
        // Names longer than 40 characters are cut, not refused.
        w.name = c.getString(Prop::StringForPrinting).left(40);
        for (int i = 0; i < 4; ++i)
            w.taxes[i] = c.getInt(kTaxes[i]);
        return Code::Ok;
    });
    t.add(Method::RemoveWare, 0x4F, [](CallContext &c) {
        const int code = wareCode(c);
        if (!code)
            return Code::InvalidCommandParam;
        // remove returns how many records went, so removing a code with no record gives NoData.
        if (!c.device->maintenance.wares.remove(code))
            return Code::NoData;
        return Code::Ok;
    });
    t.add(Method::GetWareBaseCashRegs, 0x4D, [](CallContext &c) {
        const auto &wares = c.device->maintenance.wares;
        const int code = wareCode(c);
        if (!code)
            return Code::InvalidCommandParam;
        if (!wares.contains(code))
            return Code::NoData;
        const WareRecord &w = wares[code];
        const Prop receipt[4] = {Prop::RegSaleRec, Prop::RegBuyRec, Prop::RegSaleReturnRec, Prop::RegBuyReturnRec};
        const Prop session[4] = {Prop::RegSaleSession, Prop::RegBuySession, Prop::RegSaleReturnSession,
                                 Prop::RegBuyReturnSession};
        // The two lists share an order, so index i is the same operation: sale, buy, sale return,
        // buy return, per receipt and per session.
        for (int i = 0; i < 4; ++i) {
            c.set(receipt[i], QVariant::fromValue(w.receiptRegs[i]));
            c.set(session[i], QVariant::fromValue(w.sessionRegs[i]));
        }
        c.set(Prop::WareCode, code);
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
