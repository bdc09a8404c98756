#pragma once
// The payment gateway as the register reaches it: payments by QR code for an amount or on the register's
// own cash-register link, their statuses, cancelling and refunds.

#include "../Currency.h"

#include <QList>
#include <QString>

namespace Tambrel::Sim {

struct LusmarPayment
{
    QString serverID;       // the gateway's identifier
    QString clientID;       // the register's own identifier
    QString payload;        // the text of the payment's QR code
    Currency amount;
    Currency refunded;      // refunds done
    Currency refunding;     // a refund under way (status 9)
    int status = 1;         // 1 new .. 9 being refunded
    bool byLink = false;    // made on the cash-register link
};

struct SimLusmar
{
    // Statuses: 1 new, 2 created at the processing centre, 3 being processed, 4 done, 5 failed, 6 cancelled,
    // 7 partly refunded, 8 wholly refunded, 9 being refunded. Final: 4, 5, 6, 8.
    static bool isFinal(int status) { return status == 4 || status == 5 || status == 6 || status == 8; }

    QString cashRegisterCode;   // the register's link, once made
    QList<LusmarPayment> payments;
    int current = -1;           // the payment the driver holds: the last one created or refunded
    int created = 0;            // payments made so far (numbers their identifiers)
    // The processing centre refuses payments above this amount (status 5 after processing).
    Currency limit = Currency::fromUnits(600000);
};

} // namespace Tambrel::Sim
