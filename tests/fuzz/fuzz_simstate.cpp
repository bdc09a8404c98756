// The simulated register's state file, read from any bytes.
// Properties: the reader either gives a register or says why not, never both and never neither; a register
// it gives holds only what a register can (storage life state, document numbers one after another, table
// values of the model's fields within their limits); and its state, written again, reads back and writes
// the same bytes.

#include "FuzzSupport.h"
#include "sim/SimDevice.h"
#include "sim/SimStateFile.h"

using namespace Tambrel::Sim;

namespace {

void checkRegister(const SimDevice &d)
{
    FUZZ_CHECK(d.fn.lifeState >= 0 && d.fn.lifeState <= 15);
    quint32 previous = 0;
    for (const FNDocument &doc : d.fn.documents) {
        FUZZ_CHECK(doc.number > previous);
        previous = doc.number;
    }
    for (const SimDevice::TableCell &cell : d.writtenTableValues()) {
        const TableDef *table = d.model.table(cell.table);
        FUZZ_CHECK(table);
        const FieldDef *field = table->field(cell.field);
        FUZZ_CHECK(field && cell.row >= 1 && cell.row <= table->rowCount);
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
