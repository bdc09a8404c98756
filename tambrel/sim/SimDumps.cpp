// Memory dumps: the dump request announces the blocks of one unit, each data request hands out the next
// block, and the stream can be interrupted.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

void registerDumps(HandlerTable &t)
{
    // The description is set before the unit is checked, so an unknown unit still gets one; it
    // then fails with InvalidCommandParam and leaves any running stream as it was.
    t.add(Method::DampRequest, 0x01, [](CallContext &c) {
        DumpState &dumps = c.device->internals.dumps;
        const int unit = c.getInt(Prop::DeviceCode);
        c.set(Prop::DeviceCodeDescription, DumpState::unitDescription(unit));
        if (!dumps.units.contains(unit))
            return Code::InvalidCommandParam;
        dumps.streamUnit = unit;
        dumps.nextBlock = 0;
        c.set(Prop::DataBlockNumber, dumps.blockCount(unit));
        // The block count goes out low byte first, e.g. 300 blocks give 0x2C then 0x01.
        c.received.append(char(dumps.blockCount(unit) & 0xFF));
        c.received.append(char((dumps.blockCount(unit) >> 8) & 0xFF));
        return Code::Ok;
    });
    t.add(Method::GetData, 0x02, [](CallContext &c) {
        DumpState &dumps = c.device->internals.dumps;
        if (dumps.streamUnit < 0)
            return Code::NoData;
        // Once every block has been handed out, the stream ends here (-1 marks no stream) and this
        // call returns NoData.
        if (dumps.nextBlock >= dumps.blockCount(dumps.streamUnit)) {
            dumps.streamUnit = -1;
            dumps.nextBlock = -1;
            return Code::NoData;
        }
        // mid() clips at the unit's end, so the last block may be shorter than kBlockSize.
        const QByteArray block =
            dumps.units.value(dumps.streamUnit).mid(qsizetype(dumps.nextBlock) * DumpState::kBlockSize, DumpState::kBlockSize);
        c.set(Prop::DataBlockNumber, dumps.nextBlock);
        c.set(Prop::DataBlock, ansiToText(block));
        c.received.append(char(dumps.nextBlock & 0xFF));
        c.received.append(char((dumps.nextBlock >> 8) & 0xFF));
        c.received.append(block);
        ++dumps.nextBlock;
        return Code::Ok;
    });
    t.add(Method::InterruptDataStream, 0x03, [](CallContext &c) {
        DumpState &dumps = c.device->internals.dumps;
        // Sets the same -1 state as a finished stream, so a following GetData returns NoData.
        dumps.streamUnit = -1;
        dumps.nextBlock = -1;
        return Code::Ok;
    });
}

} // namespace Tambrel::Sim
