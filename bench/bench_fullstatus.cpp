// The full status report of the simulated register (long and short status, metrics, every table field, 512
// registers) written by the page into its memo, against the same driver calls and property reads without a
// page. Goal: the page adds no more than 20 %. With a register that answers at once (an in-process call of a
// few microseconds) the memo's own layout of a thousand lines weighs more than that; with a register's
// latency per command it is the calls that count. Arguments: the latencies to measure, in microseconds.
#include "BenchEnvironment.h"
#include "fmuFullStatus.h"
#include "sim/SimDevice.h"
#include "untDriver.h"
#include "untPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>

using namespace tessarin;
using Tambrel::Currency;
using Tambrel::Sim::SimWorld;

namespace {

// The page's driver calls and reads, without the page: returns the number of calls.
int BareDump(TDriver &d)
{
    int calls = 0;
    QString sink;
    auto read = [&sink](const QString &s) { sink = s; };
    for (int section = 0; section < 2; ++section) {
        d.GetDeviceMetrics();
        section == 0 ? d.GetECRStatus() : d.GetShortECRStatus();
        d.setModelParamNumber(section == 0 ? 28 : 71);
        d.ReadModelParamValue();
        d.setModelParamNumber(71);
        d.ReadModelParamValue();
        calls += 4;
        read(d.ECRModeDescription() + d.ECRSoftVersion() + d.INN() + QString::number(d.ECRFlags()));
    }
    d.GetDeviceMetrics();
    ++calls;
    read(d.UDescription());
    for (int n = 1;; ++n) {
        d.setTableNumber(n);
        ++calls;
        if (d.GetTableStruct() != 0)
            break;
        read(d.TableName());
        d.setTableNumber(n);
        d.GetTableStruct();
        ++calls;
        const int rows = d.RowNumber();
        const int fields = d.FieldNumber();
        for (int row = 1; row <= rows; ++row)
            for (int field = 1; field <= fields; ++field) {
                d.setTableNumber(n);
                d.setRowNumber(row);
                d.setFieldNumber(field);
                d.GetFieldStruct();
                read(d.FieldName());
                d.ReadTable();
                read(d.ValueOfFieldString());
                calls += 2;
            }
    }
    for (int i = 0; i < 256; ++i) {
        d.setRegisterNumber(i);
        d.GetCashReg();
        read(d.NameCashReg() + d.AmountToStr(d.ContentsOfCashRegister()));
        ++calls;
    }
    for (int i = 0; i < 256; ++i) {
        d.setRegisterNumber(i);
        d.GetOperationReg();
        read(d.NameOperationReg() + d.AmountToStr(Currency::fromUnits(d.ContentsOfOperationRegister())));
        ++calls;
    }
    return calls;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchEnvironment environment;
    QApplication app(argc, argv);
    BenchEnvironment::printErrors();

    auto device = SimWorld::instance().defaultDevice();
    TDriver &d = Driver();
    d.Connect();
    TfmFullStatus page;
    page.resize(900, 700);
    page.show();
    auto *button = page.findChild<QAbstractButton *>(QStringLiteral("btnFullEcrStatus"));

    constexpr int kRounds = 5;
    for (int latencyUs : BenchEnvironment::latencies()) {
        device->internals.latencyUs = latencyUs;
        QList<double> bare, framed;
        int calls = 0;
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer t;
            t.start();
            calls = BareDump(d);
            bare << t.nsecsElapsed() / 1e6;
            t.restart();
            button->click();
            framed << t.nsecsElapsed() / 1e6;
        }
        const int lines = int(page.findChild<QPlainTextEdit *>(QStringLiteral("Memo"))->document()->blockCount());
        const double b = Median(bare), p = Median(framed);
        std::printf("register latency %d us per command: %d driver calls, %d report lines\n", latencyUs, calls, lines);
        std::printf("  same calls without a page: %.1f ms; the page with its memo: %.1f ms; the page adds %.1f %% "
                    "(goal 20 %%: %s)\n",
                    b, p, 100.0 * (p - b) / b, p <= 1.2 * b ? "met" : "NOT met");
    }
    return 0;
}
