// The fiscal storage: its state, serial, life time and documents.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

void registerFN(HandlerTable &t)
{
    t.add(Method::FNGetSerial, 0xFF02, [](CallContext &c) {
        c.set(Prop::SerialNumber, c.device->fn.serial);
        return Code::Ok;
    });
    t.add(Method::FNGetExpirationTime, 0xFF03, [](CallContext &c) {
        c.set(Prop::Date, c.device->fn.expiration);
        return Code::Ok;
    });
    t.add(Method::FNGetVersion, 0xFF04, [](CallContext &c) {
        c.set(Prop::FNSoftVersion, c.device->fn.softVersion);
        c.set(Prop::FNSoftType, c.device->fn.softType);
        return Code::Ok;
    });
    t.add(Method::FNGetStatus, 0xFF01, [](CallContext &c) {
        const SimDevice &d = *c.device;
        const FNDocument *last = d.fn.documents.isEmpty() ? nullptr : &d.fn.documents.last();
        c.set(Prop::FNLifeState, d.fn.lifeState);
        c.set(Prop::FNCurrentDocument, d.fn.currentDocument);
        c.set(Prop::FNSessionState, d.sessionOpen ? 1 : 0);
        c.set(Prop::FNWarningFlags, d.fn.warningFlags);
        c.set(Prop::SerialNumber, d.fn.serial);
        c.set(Prop::DocumentNumber, int(d.fn.lastDocumentNumber()));
        if (last) {
            c.set(Prop::Date, last->dateTime.date().startOfDay());
            c.set(Prop::Time, QDateTime(QDate(1899, 12, 30), last->dateTime.time()));
        }
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
