// The payment gateway: payments by QR code, their statuses, cancelling and refunds, the cash-register link.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

// Where the gateway's QR codes lead (a reserved name: nothing answers there).
const QString kGatewayBase = QStringLiteral("https://pay.lusmar.test/");

// Gives the name a status number carries in the processing centre's answer: 1 to 9 follow the list
// in SimLusmar, and any other value gives "UNKNOWN".
const char *statusName(int status)
{
    switch (status) {
    case 1: return "NEW";
    case 2: return "CREATED";
    case 3: return "IN_PROGRESS";
    case 4: return "SUCCESS";
    case 5: return "ERROR";
    case 6: return "CANCELED";
    case 7: return "PARTIALLY_REFUNDED";
    case 8: return "REFUNDED";
    case 9: return "REFUND_IN_PROGRESS";
    default: return "UNKNOWN";
    }
}

// Puts the payment's identifiers, status and the processing centre's answer into the driver.
void answer(CallContext &c, const LusmarPayment &p)
{
    c.set(Prop::LusmarServerPaymentID, p.serverID);
    c.set(Prop::LusmarClientPaymentID, p.clientID);
    c.set(Prop::LusmarPayStatus, p.status);
    c.set(Prop::LusmarIsStatusFinal, SimLusmar::isFinal(p.status));
    // Amounts go out with two decimals: a payment of 150 with nothing refunded gives
    // "amount":150.00,"refunded":0.00.
    c.set(Prop::LusmarProcessingResponse,
          QStringLiteral("{\"paymentId\":\"%1\",\"status\":\"%2\",\"amount\":%3,\"refunded\":%4}")
              .arg(p.serverID, QLatin1String(statusName(p.status)), p.amount.toString(2), p.refunded.toString(2)));
}

// Creates a payment and makes it current. Without byLink it is a QR payment for Summ1. With byLink
// it goes through the register's link, which must equal the one LusmarCreateCashRegisterCode made.
// A zero or negative amount is refused before any state changes.
int createPayment(CallContext &c, bool byLink)
{
    SimLusmar &g = c.device->lusmar;
    const Currency amount = c.getCurrency(Prop::Summ1);
    if (amount <= Currency())
        return Code::InvalidCommandParam;
    LusmarPayment p;
    if (byLink) {
        const QString link = c.getString(Prop::LusmarCashRegisterCode);
        // An empty link is refused even when no cash-register code exists yet, since an empty
        // cashRegisterCode would otherwise match it.
        if (link.isEmpty() || link != g.cashRegisterCode)
            return Code::InvalidCommandParam;
        p.payload = link;
        p.byLink = true;
    }
    // The counter rises only after all checks pass, so refused calls leave no gaps in the
    // numbering.
    const int number = ++g.created;
    // The 7th payment gets "SP0000000007": the number padded with zeros to ten digits.
    p.serverID = QStringLiteral("SP%1").arg(number, 10, 10, QLatin1Char('0'));
    // The last six characters of the serial number, a dash and the number padded to four digits:
    // with serial "0012345678", the 7th payment is "345678-0007".
    p.clientID = QStringLiteral("%1-%2").arg(c.device->serialNumber.right(6)).arg(number, 4, 10, QLatin1Char('0'));
    p.amount = amount;
    // Only a QR payment builds a payload of its own and returns it in BarCode; a link payment's
    // payload is the link itself.
    if (!byLink) {
        p.payload = kGatewayBase + QStringLiteral("qr/") + p.serverID + QStringLiteral("?sum=") + amount.toString(2);
        c.set(Prop::BarCode, p.payload);
    }
    g.payments.append(p);
    // current holds an index rather than a pointer, so it stays valid as the list grows.
    g.current = int(g.payments.size()) - 1;
    answer(c, p);
    return Code::Ok;
}

// Null when no payment was ever created (current is -1) or the index lies outside the list.
LusmarPayment *currentPayment(SimLusmar &g)
{
    return g.current >= 0 && g.current < g.payments.size() ? &g.payments[g.current] : nullptr;
}

} // namespace

void registerLusmar(HandlerTable &t)
{
    t.add(Method::LusmarCreatePayData, 0, [](CallContext &c) { return createPayment(c, false); });
    t.add(Method::LusmarCreatePayDataByCode, 0, [](CallContext &c) { return createPayment(c, true); });

    // Each query finds the payment one step further through the processing centre.
    t.add(Method::LusmarGetPayStatus, 0, [](CallContext &c) {
        SimLusmar &g = c.device->lusmar;
        LusmarPayment *p = currentPayment(g);
        if (!p)
            return Code::NoData;
        // Statuses 1 and 2 step forward once per query. Status 3 settles to 5 or 4, so a new
        // payment reaches its final status on the third query.
        switch (p->status) {
        case 1:
        case 2:
            ++p->status;
            break;
        case 3:
            // The comparison is strict, so an amount equal to limit still succeeds.
            p->status = p->amount > g.limit ? 5 : 4;
            break;
        // The pending refund completes on this query. A payment of 100 with 40 refunded becomes 7,
        // and a further 60 then makes it 8.
        case 9:
            p->refunded += p->refunding;
            p->refunding = Currency();
            p->status = p->refunded < p->amount ? 7 : 8;
            break;
        // Final statuses and 7 are reported unchanged.
        default:
            break;
        }
        answer(c, *p);
        return Code::Ok;
    });
    t.add(Method::LusmarCancel, 0, [](CallContext &c) {
        LusmarPayment *p = currentPayment(c.device->lusmar);
        if (!p)
            return Code::NoData;
        if (p->status < 1 || p->status > 3)
            return Code::WrongMode; // paid, failed or cancelled already: nothing to cancel
        p->status = 6;
        answer(c, *p);
        return Code::Ok;
    });
    t.add(Method::LusmarRefund, 0, [](CallContext &c) {
        SimLusmar &g = c.device->lusmar;
        const QString id = c.getString(Prop::LusmarServerPaymentID);
        // The refund looks a payment up by its server identifier, not the current one; if several
        // match, the last wins.
        int index = -1;
        for (int i = 0; i < g.payments.size(); ++i)
            if (g.payments.at(i).serverID == id)
                index = i;
        if (index < 0)
            return Code::NoData;
        LusmarPayment &p = g.payments[index];
        if (p.status != 4 && p.status != 7)
            return Code::WrongMode; // only a payment done (and not wholly refunded) is refunded
        const Currency amount = c.getCurrency(Prop::Summ1);
        // Refunds may not exceed the payment in total: with 100 paid and 70 refunded, 40 is
        // refused and 30 accepted.
        if (amount <= Currency() || p.refunded + amount > p.amount)
            return Code::InvalidCommandParam;
        p.refunding = amount;
        p.status = 9;
        // The refunded payment becomes current, so the next LusmarGetPayStatus completes this
        // refund.
        g.current = index;
        answer(c, p);
        return Code::Ok;
    });
    t.add(Method::LusmarCreateCashRegisterCode, 0, [](CallContext &c) {
        SimLusmar &g = c.device->lusmar;
        // The code depends only on the serial number, so making it again gives the same link, and
        // link payments made earlier still match.
        g.cashRegisterCode = kGatewayBase + QStringLiteral("cr/") + c.device->serialNumber;
        c.set(Prop::LusmarCashRegisterCode, g.cashRegisterCode);
        c.set(Prop::LusmarProcessingResponse,
              QStringLiteral("{\"cashRegisterCode\":\"%1\",\"status\":\"CREATED\"}").arg(g.cashRegisterCode));
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
