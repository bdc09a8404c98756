// The simulated register's state file, read from any bytes.
// Properties: the reader either gives a register or says why not, never both and never neither; a register
// it gives holds only what a register can (storage life state, document numbers one after another, table
// values of the model's fields within their limits, no password, counters within what the register's
// counters hold, so no sum of them overflows); and its state, written again, reads back and writes
// the same bytes.

#include "FuzzSupport.h"
#include "sim/SimDevice.h"
#include "sim/SimStateFile.h"

using namespace Tambrel::Sim;

namespace {

bool withinCounter(Tambrel::Currency c)
{
    return c >= -kMaxCounter && c <= kMaxCounter;
}

void checkRegister(const SimDevice &d)
{
    FUZZ_CHECK(d.fn.lifeState >= 0 && d.fn.lifeState <= 15);
    FUZZ_CHECK(d.sessionNumber >= 0 && d.sessionNumber <= kMaxSessionNumber);
    FUZZ_CHECK(withinCounter(d.cashInDrawer));
    for (int i = 0; i < 4; ++i) {
        FUZZ_CHECK(withinCounter(d.fn.nonClearable[i]) && withinCounter(d.fn.nonClearableCorrection[i]));
        for (const Tambrel::Currency &payment : d.fn.nonClearablePayments[i])
            FUZZ_CHECK(withinCounter(payment));
    }
    quint32 previous = 0;
    for (const FNDocument &doc : d.fn.documents) {
        FUZZ_CHECK(doc.number > previous);
        FUZZ_CHECK(withinCounter(doc.summ) && doc.sessionNumber <= kMaxSessionNumber);
        previous = doc.number;
    }
    for (const SimDevice::TableCell &cell : d.writtenTableValues()) {
        const TableDef *table = d.model.table(cell.table);
        FUZZ_CHECK(table);
        const FieldDef *field = table->field(cell.field);
        FUZZ_CHECK(field && !field->secret && cell.row >= 1 && cell.row <= table->rowCount);
        if (field->isString) {
            FUZZ_CHECK(cell.value.toString().size() <= field->size);
        } else {
            const qint64 v = cell.value.toLongLong();
            FUZZ_CHECK(v >= field->min && v <= field->max);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const StateRead read = stateFromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    FUZZ_CHECK(bool(read.device) != !read.error.isEmpty());
    if (!read.device)
        return 0;
    checkRegister(*read.device);
    const QByteArray written = stateToJson(*read.device);
    const StateRead again = stateFromJson(written);
    FUZZ_CHECK(again.device);
    FUZZ_CHECK(stateToJson(*again.device) == written);
    return 0;
}
