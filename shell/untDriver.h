#pragma once
// The test bench's one driver object and the helpers that pages share.

#include "Tambrel_TLB.h"

#include <QByteArray>
#include <QString>

namespace tessarin {

using Tambrel::Currency;

class TDriver : public Tambrel::TQuorin
{
public:
    TDriver();

    // Nothing for 0; otherwise the silent abort (EAbort).
    static void Check(int ResultCode);

    int ReadIntParam(int Number);
    bool ReadBoolParam(int Number);

    // Capability and size queries of the connected model (model-parameter numbers in brackets).
    bool CapJrnSensor() { return ReadBoolParam(1); }
    bool CapRecSensor() { return ReadBoolParam(4); }
    bool CapCoverSensor() { return ReadBoolParam(9); }
    bool CapTaxCalc() { return ReadBoolParam(11); }
    bool CapCashDrawerSensor() { return ReadBoolParam(14); }
    bool CapPresenter() { return ReadBoolParam(17); }
    bool CapSlip() { return ReadBoolParam(20); }
    bool CapJournal() { return ReadBoolParam(22); }
    bool CapEJournal() { return ReadBoolParam(34); }
    bool CapCutterPresent() { return ReadBoolParam(35); }
    bool CapLastPrintResult() { return ReadBoolParam(50); }
    bool CapErrorDescription() { return ReadBoolParam(52); }
    bool CapSKNO() { return ReadBoolParam(57); }
    bool CapFN() { return ReadBoolParam(71); }
    int Font1Width() { return ReadIntParam(24); }
    int Font2Width() { return ReadIntParam(25); }
    int GetModelID() { return ReadIntParam(32); }
    int MaxLineWidth() { return ReadIntParam(55); }
    int FSTableNumber() { return ReadIntParam(72); }
    bool IsModelType2();

    int CorrectTableNumber(int Table);
    int ReadTableInt(int Table, int Row, int Field);
    QString ReadTableStr(int Table, int Row, int Field);
    int ReadTableDef(int Table, int Row, int Field, int Default);
    void WriteTableInt(int Table, int Row, int Field, int Value);

    QString AmountToStr(Currency Value);
    int GetPrintStringWidth(int Font);
    void PrintText(const QString &Text, int Font);

    int SendCommand(const QByteArray &Data);
    int SendCommand(const QByteArray &Data, QByteArray &Answer);
};

// The driver object: created on first use; a failed creation raises tessarin::Exception whose message
// starts with "Ошибка создания объекта драйвера: ", and the next call tries again.
TDriver &Driver();
bool DriverExists();
void FreeDriver();

} // namespace tessarin
