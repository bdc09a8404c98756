#pragma once
// The test bench's one driver object and the helpers that pages share.

#include "SequenceLock.h"
#include "Tambrel_TLB.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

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
    bool CapJrnOpticalSensor() { return ReadBoolParam(2); }
    bool CapJrnLeverSensor() { return ReadBoolParam(3); }
    bool CapRecSensor() { return ReadBoolParam(4); }
    bool CapRecOpticalSensor() { return ReadBoolParam(5); }
    bool CapRecLeverSensor() { return ReadBoolParam(6); }
    bool CapSlpDocumentHiSensor() { return ReadBoolParam(7); }
    bool CapSlpDocumentLoSensor() { return ReadBoolParam(8); }
    bool CapCoverSensor() { return ReadBoolParam(9); }
    bool CapEKLZOverflowSensor() { return ReadBoolParam(10); }
    bool CapTaxCalc() { return ReadBoolParam(11); }
    int TaxCalcField() { return ReadIntParam(12); }
    bool CapCashDrawerAsPresenter() { return ReadBoolParam(13); }
    bool CapCashDrawerSensor() { return ReadBoolParam(14); }
    bool CapPrsPaperInSensor() { return ReadBoolParam(15); }
    bool CapPrsPaperOutSensor() { return ReadBoolParam(16); }
    bool CapPresenter() { return ReadBoolParam(17); }
    bool CapPresenterCommands() { return ReadBoolParam(18); }
    bool CapBillAcceptor() { return ReadBoolParam(19); }
    bool CapSlip() { return ReadBoolParam(20); }
    bool CapNonfiscalDocument() { return ReadBoolParam(21); }
    bool CapJournal() { return ReadBoolParam(22); }
    bool CapTaxKeyboard() { return ReadBoolParam(23); }
    int Font1Width() { return ReadIntParam(24); }
    int Font2Width() { return ReadIntParam(25); }
    bool SwapLineBytes() { return ReadBoolParam(26); }
    int FirstDrawLine() { return ReadIntParam(27); }
    bool CapCashCore() { return ReadBoolParam(28); }
    int InnDigitCount() { return ReadIntParam(29); }
    int RnmDigitCount() { return ReadIntParam(30); }
    int GetModelID() { return ReadIntParam(32); }
    bool CapEJournal() { return ReadBoolParam(34); }
    bool GetCapEJournal() { return ReadBoolParam(34); }
    bool CapCutterPresent() { return ReadBoolParam(35); }
    int DefaultTaxPassword() { return ReadIntParam(36); }
    int DefaultSysPassword() { return ReadIntParam(37); }
    int LongRnmDigitCount() { return ReadIntParam(38); }
    int LongSerialDigitCount() { return ReadIntParam(39); }
    bool CapTaxPasswordLock() { return ReadBoolParam(40); }
    bool CapInnLeadingZeros() { return ReadBoolParam(41); }
    bool CapRnmLeadingZeros() { return ReadBoolParam(42); }
    bool CapAltProtocol() { return ReadBoolParam(44); }
    bool CapWrapNonFiscalString() { return ReadBoolParam(45); }
    bool CapWrapWithFontNonFiscapString() { return ReadBoolParam(46); }
    bool CapWrapFiscalString() { return ReadBoolParam(47); }
    bool CapWrapWithFontFiscalString() { return ReadBoolParam(48); }
    bool CapChiefCashier() { return ReadBoolParam(49); }
    bool CapLastPrintResult() { return ReadBoolParam(50); }
    bool CapLoadBlockGraphics() { return ReadBoolParam(51); }
    bool CapErrorDescription() { return ReadBoolParam(52); }
    int MaxCmdLength() { return ReadIntParam(53); }
    bool CapPrintFlagsGraphics() { return ReadBoolParam(54); }
    int MaxLineWidth() { return ReadIntParam(55); }
    bool CapSKNO() { return ReadBoolParam(57); }
    bool CapFN() { return ReadBoolParam(71); }
    int FSTableNumber() { return ReadIntParam(72); }
    bool IsModelType2();

    int CorrectTableNumber(int Table);
    int ReadTableInt(int Table, int Row, int Field);
    QString ReadTableStr(int Table, int Row, int Field);
    int ReadTableDef(int Table, int Row, int Field, int Default);
    void WriteTableInt(int Table, int Row, int Field, int Value);

    QString AmountToStr(Currency Value);
    int GetPrintStringWidth(int Font);
    // Prints the text line by line in the font (0: as one string the register wraps); BeforeCall, when given,
    // runs before each print call (a page's run lets the window's messages run there, or ends the print).
    void PrintText(const QString &Text, int Font, const std::function<void()> &BeforeCall = {});

    int SendCommand(const QByteArray &Data);
    int SendCommand(const QByteArray &Data, QByteArray &Answer);

    // Fiscal tags: each helper writes TagNumber, TagType and the value property, calls one method and
    // checks its result. A byte tag takes 0..255; any other value raises tessarin::Exception unsent.
    void AddTagByte(int Tag, int Value);
    // The value of a byte tag: 0 to 255, anything else refused with a message naming the tag (so that a
    // page can check it before it opens the container the tag goes into).
    static int TagByteValue(int Tag, int Value);
    void AddTagStr(int Tag, const QString &Value);
    void AddTagUnixTime(int Tag, const QDateTime &Value);
    void AddTagVLN(int Tag, const QString &Value);
    void SendTagStr(int Tag, const QString &Value);
    void SendTagStrOperation(int Tag, const QString &Value);
    void SendTagUnixTime(int Tag, const QDateTime &Value);
    void SendTagUnixTimeOperation(int Tag, const QDateTime &Value);
    void BeginSTLVTag(int Tag);
    void SendSTLVTag(int Tag);
    void SendSTLVTagOperation(int Tag);
};

// The driver object: created on first use; a failed creation raises tessarin::Exception whose message
// starts with "Ошибка создания объекта драйвера: ", and the next call tries again.
TDriver &Driver();
bool DriverExists();
// Frees the driver object (the next Driver() creates a new one). Refused with tessarin::Exception while a
// worker thread (TNotifyThread) runs, since it may be using the object.
void FreeDriver();
// What every driver object created from now on is given before its first use (the main window gives it
// the password that its field shows, so that an object created anew sends what the field shows);
// an empty function gives nothing. It runs on the thread that creates the object.
void SetDriverSetup(std::function<void(TDriver &Driver)> Setup);

} // namespace tessarin
