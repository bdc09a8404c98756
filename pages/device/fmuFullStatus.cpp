/*
 * Builds a text report of the whole register in a read-only memo and can save it as a text file. A
 * click hands the interrupt button, FLines and a lambda to RunListing. The lambda keeps the run's
 * loop in FLoop and calls the sections in a fixed order; each section queries the driver and
 * appends lines to FLines. Every Add* method uses FLoop without checking it, so they may run only
 * inside that lambda. An EListingAbort from a section ends the run, except that a missing table
 * ends only the table walk. ReportData turns the memo's text into the bytes the save writes.
 */
#include "fmuFullStatus.h"

#include "AnsiText.h"
#include "DeviceFlags.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "MemoLines.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untTypes.h"
#include "untUtil.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>

namespace tessarin {

namespace {

// These three widths go, in this order, to the TMemoLines constructor for FLines. The register
// lines do not use them; registerLine pads names to 44 instead.
constexpr int kLineWidth = 24;
constexpr int kBoolWidth = 33;
constexpr int kSeparatorWidth = 52;
// The result with which the register answers a table number it does not have.
constexpr int kNoSuchTable = 93;
// Table numbers are one byte: the walk ends after the last possible table.
constexpr int kLastTable = 255;
// Both register walks use this count, so registers 0 to 255 are read.
constexpr int kRegisterCount = 256;

// Formats in the default locale with the fewest digits that give the value back. So 12.0 comes out
// as "12", and 12.5 as "12,5" where the locale's decimal mark is a comma.
QString number(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

// " %3d.%-44s : %s"
QString registerLine(int n, const QString &name, const QString &value)
{
    // One arg() call: a name holding "%3" is shown as it is.
    return QStringLiteral(" %1.%2 : %3").arg(QStringLiteral("%1").arg(n, 3), name.leftJustified(44), value);
}

} // namespace

// Memo is declared before FLines in the class, so it is built first and FLines receives a created
// memo. Swapping the two declarations would hand FLines an unset pointer.
TfmFullStatus::TfmFullStatus(QWidget *AOwner)
    : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true})),
      FLines(Memo, kLineWidth, kBoolWidth, kSeparatorWidth)
{
    setObjectName(QStringLiteral("fmFullStatus"));
    setWindowTitle(tr("Полное состояние"));
    SetupReportMemo(Memo);
    btnFullEcrStatus = kit::Button(this, "btnFullEcrStatus", tr("Получить"));
    btnSaveToFile = kit::Button(this, "btnSaveToFile", tr("Сохранить"));
    btnInterrupt = kit::Button(this, "btnInterrupt", tr("Прервать"));
    btnInterrupt->setEnabled(false); // while a report is read

    kit::Row{
        kit::Stretched(Memo),
        kit::Buttons{btnFullEcrStatus, btnSaveToFile, btnInterrupt},
    }.attachTo(this);

    // btnInterrupt gets no handler here; it is passed to RunListing at each run.
    BindClick(btnFullEcrStatus, this, &TfmFullStatus::btnFullEcrStatusClick);
    BindClick(btnSaveToFile, this, &TfmFullStatus::btnSaveToFileClick);
}

// Each section opens with an empty line, then the title between two separators.
void TfmFullStatus::AddHeading(const QString &Title)
{
    FLines.AddDirect(QString());
    FLines.AddSeparator();
    FLines.AddDirect(Title);
    FLines.AddSeparator();
}

void TfmFullStatus::btnFullEcrStatusClick()
{
    RunListing(this, btnInterrupt, FLines, [this](TPageLoop &Loop) {
        // FLoop points at the loop only while the lambda runs. The scope guard clears it on every
        // exit, including an EListingAbort thrown by a section, so no later call finds a stale
        // loop.
        FLoop = &Loop;
        auto done = qScopeGuard([this] { FLoop = nullptr; });
        AddHeading(tr(" Полное состояние"));
        // The report shows the sections in this order; an exception from one leaves out all the
        // sections after it.
        TDriver &d = Driver();
        AddFullStatus(d);
        AddShortStatus(d);
        AddDeviceMetrics(d);
        AddTables(d);
        AddCashRegisters(d);
        AddOperationRegisters(d);
        FLines.AddSeparator();
    });
}

void TfmFullStatus::AddFullStatus(TDriver &d)
{
    FLoop->Step();
    Check(d.GetDeviceMetrics());
    Check(d.GetECRStatus());
    // Model parameter 28 is read into cashCore. It adds the ASPD line and, without capFN, the
    // extended FM flags and the two corrupted-record lines. A set capFN leaves out every FM line.
    d.setModelParamNumber(28);
    Check(d.ReadModelParamValue());
    const bool cashCore = d.ModelParamValue().toBool();
    const bool capFN = d.CapFN();

    AddHeading(tr(" Запрос состояния:"));
    FLines.AddDirect(tr(" Режим: "));
    FLines.AddDirect(QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddSeparator();
    FLines.AddLine(tr("Версия ПО"), d.ECRSoftVersion());
    FLines.AddLine(tr("Сборка ПО"), QString::number(d.ECRBuild()));
    FLines.AddLine(tr("Дата ПО"), DateTimeToStr(d.ECRSoftDate()));
    if (!capFN) {
        FLines.AddSeparator();
        FLines.AddLine(tr("Версия ПО ФП"), d.FMSoftVersion());
        FLines.AddLine(tr("Сборка ПО ФП"), QString::number(d.FMBuild()));
        FLines.AddLine(tr("Дата ПО ФП"), DateTimeToStr(d.FMSoftDate()));
    }
    FLines.AddSeparator();
    FLines.AddLine(tr("Подрежим"), QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    FLines.AddLine(tr("Номер ККМ в зале"), QString::number(d.LogicalNumber()));
    FLines.AddLine(tr("Номер документа"), QString::number(d.OpenDocumentNumber()));
    FLines.AddLine(tr("Интерфейс подключения"), QString::number(d.PortNumber()));
    if (!capFN) {
        FLines.AddLine(tr("Количество фискализаций"), QString::number(d.RegistrationNumber()));
        FLines.AddLine(tr("Осталось фискализаций"), QString::number(d.FreeRegistration()));
    }
    FLines.AddLine(tr("Последняя закрытая смена"), QString::number(d.SessionNumber()));
    if (!capFN)
        FLines.AddLine(tr("Свободных записей в ФП"), QString::number(d.FreeRecordInFM()));
    FLines.AddLine(tr("Дата"), DateTimeToStr(d.Date()));
    FLines.AddLine(tr("Время"), TimeToStr(d.Time()));
    if (!capFN)
        FLines.AddLine(tr("Заводской номер"), GetSerialNumber(d.SerialNumber()));
    FLines.AddLine(tr("ИНН"), GetINN(d.INN()));
    AddDeviceFlags(FLines, d, capFN, tr("Флаги"));
    FLines.AddSeparator();
    if (!capFN) {
        const int fmFlags = d.FMFlags();
        // The FM flags are shown twice: through IntToHex with two digits and an "h" suffix, then
        // in decimal.
        FLines.AddLine(tr("Флаги ФП"), QStringLiteral("%1h, %2").arg(IntToHex(fmFlags, 2)).arg(fmFlags));
        if (cashCore) {
            const int fmFlagsEx = d.FMFlagsEx();
            FLines.AddLine(tr("Доп. Флаги ФП"), QStringLiteral("%1h, %2").arg(IntToHex(fmFlagsEx, 2)).arg(fmFlagsEx));
        }
    }
    FLines.AddSeparator();
    if (!capFN) {
        FLines.AddBool(tr("24 часа в ФП кончились"), d.IsFM24HoursOver());
        FLines.AddBool(tr("Смена в ФП открыта"), d.IsFMSessionOpen());
        FLines.AddBool(tr("Последняя запись в ФП повреждена"), d.IsLastFMRecordCorrupted());
        // The label asks whether the battery is charged, so the low-battery flag is inverted: a
        // low battery prints as false.
        FLines.AddBool(tr("Батарея ФП заряжена более 80 %"), !d.IsBatteryLow());
        FLines.AddBool(tr("Переполнение ФП"), d.FMOverflow());
        FLines.AddBool(tr("ФП2 есть"), d.FM2IsPresent());
        FLines.AddBool(tr("ФП1 есть"), d.FM1IsPresent());
    }
    if (cashCore) {
        FLines.AddBool(tr("Режим АСПД"), d.IsASPDMode());
        if (!capFN) {
            FLines.AddBool(tr("Повреждены 3 или более записей"), d.IsCorruptedFMRecords());
            FLines.AddBool(tr("Повреждена запись фискализации"), d.IsCorruptedFiscalizationInfo());
        }
    }
    FLines.AddSeparator();
    FLines.ToTop();
}

void TfmFullStatus::AddShortStatus(TDriver &d)
{
    FLoop->Step();
    Check(d.GetDeviceMetrics());
    Check(d.GetShortECRStatus());
    // capFN is read after this section's own two queries, and it picks the lines the same way as
    // in AddFullStatus.
    const bool capFN = d.CapFN();
    AddHeading(tr(" Краткий запрос состояния:"));
    FLines.AddDirect(tr(" Режим: "));
    FLines.AddDirect(QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    FLines.AddSeparator();
    FLines.AddLine(tr("Подрежим"), QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    FLines.AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    FLines.AddLine(tr("Количество операций в чеке"), QString::number(d.QuantityOfOperations()));
    // The voltages go through number(), so they follow the locale's decimal mark.
    FLines.AddLine(tr("Напряжение батареи, В"), number(d.BatteryVoltage()));
    FLines.AddLine(tr("Напряжение источника, В"), number(d.PowerSourceVoltage()));
    if (!capFN) {
        FLines.AddLine(tr("Ошибка ФП"), QString::number(d.FMResultCode()));
        FLines.AddLine(tr("Ошибка ЭКЛЗ"), QString::number(d.EKLZResultCode()));
    }
    AddDeviceFlags(FLines, d, capFN, tr("Флаги"));
    FLines.AddSeparator();
    FLines.ToTop();
}

void TfmFullStatus::AddDeviceMetrics(TDriver &d)
{
    FLoop->Step();
    Check(d.GetDeviceMetrics());
    AddHeading(tr(" Параметры принтера:"));
    // These labels carry their own padding spaces and are added directly, bypassing the FLines
    // column widths.
    FLines.AddDirect(tr(" Кодовая страница    : ") + QString::number(d.UCodePage()));
    FLines.AddDirect(tr(" Описание устройства : ") + d.UDescription());
    FLines.AddDirect(tr(" Версия протокола    : ") + QString::number(d.UMajorProtocolVersion()));
    FLines.AddDirect(tr(" Подверсия протокола : ") + QString::number(d.UMinorProtocolVersion()));
    FLines.AddDirect(tr(" Тип устройства      : ") + QString::number(d.UMajorType()));
    FLines.AddDirect(tr(" Подтип устройства   : ") + QString::number(d.UMinorType()));
    FLines.AddDirect(tr(" Модель устройства   : ") + QString::number(d.UModel()));
}

// The walk ends normally where the register has no next table. A failure inside a table is an error: the
// report would otherwise look complete with tables missing.
void TfmFullStatus::AddTables(TDriver &d)
{
    // A worked case: say the register has tables 1 to 20. Table 21 fails its first GetTableStruct
    // with 93 while atStart is true, and the walk ends normally. A 93 from GetFieldStruct inside
    // table 5 comes with atStart false and aborts the run. Any other nonzero code aborts at once.
    // If every table is present, the loop stops after 255.
    AddHeading(tr(" ТАБЛИЦЫ:"));
    for (int n = 1; n <= kLastTable; ++n) {
        bool atStart = false;
        const int rc = AddTable(d, n, atStart);
        if (rc == 0)
            continue;
        if (rc == kNoSuchTable && atStart)
            return;
        throw EListingAbort(ErrorAbortLine(rc, d.ResultCodeDescription()));
    }
}

int TfmFullStatus::AddTable(TDriver &d, int Number, bool &AtStart)
{
    // AtStart stays true only through the first GetTableStruct. AddTables reads a code from that
    // call as a table that does not exist.
    AtStart = true;
    FLoop->Step();
    d.setTableNumber(Number);
    int rc = d.GetTableStruct();
    if (rc != 0)
        return rc;
    int rows = d.RowNumber();
    int fields = d.FieldNumber();
    FLines.AddDirect(QString());
    FLines.AddSeparator();
    // One arg() call with every value: a table name holding "%3" is shown as it is.
    FLines.AddDirect(tr(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4")
                  .arg(QString::number(d.TableNumber()), d.TableName(), QString::number(rows), QString::number(fields)));
    FLines.AddDirect(tr(" Ряд.Поле. Наименование:Значение"));
    FLines.AddSeparator();

    // From here on, a failing code counts as inside the table, even on this second GetTableStruct,
    // because the table's header is already in the report.
    AtStart = false;
    d.setTableNumber(Number);
    rc = d.GetTableStruct();
    if (rc != 0)
        return rc;
    // Rows and fields come from this second read. With zero rows, only the header is written and
    // the table counts as complete.
    rows = d.RowNumber();
    fields = d.FieldNumber();
    for (int row = 1; row <= rows; ++row) {
        for (int field = 1; field <= fields; ++field) {
            // One step before each field's pair of queries, GetFieldStruct and ReadTable.
            FLoop->Step();
            // Written again for each field: messages ran since the last step.
            d.setTableNumber(Number);
            d.setRowNumber(row);
            d.setFieldNumber(field);
            rc = d.GetFieldStruct();
            if (rc != 0)
                return rc;
            const QString name = d.FieldName();
            rc = d.ReadTable();
            if (rc != 0)
                return rc;
            // Row and field are padded to two digits, so row 2, field 11 gives " 02.11.
            // Name:Value". Name and value go in one arg() call, so a "%" inside them is not read
            // as a marker.
            FLines.AddDirect(QStringLiteral(" %1.%2. %3:%4")
                                 .arg(row, 2, 10, QLatin1Char('0'))
                                 .arg(field, 2, 10, QLatin1Char('0'))
                                 .arg(name, d.ValueOfFieldString()));
        }
        // A separator closes each row, after its last field.
        FLines.AddSeparator();
    }
    return 0;
}

void TfmFullStatus::AddCashRegisters(TDriver &d)
{
    // This heading is built by hand rather than with AddHeading: an empty line, the title, then a
    // space and 54 dashes, with no separator before the title.
    FLines.AddDirect(QString());
    FLines.AddDirect(tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
    FLines.AddDirect(QLatin1Char(' ') + QString(54, QLatin1Char('-')));
    for (int i = 0; i < kRegisterCount; ++i) {
        FLoop->Step();
        d.setRegisterNumber(i);
        // A failing register aborts the run with the driver's ResultCode and its description.
        if (d.GetCashReg() != 0)
            throw EListingAbort(ErrorAbortLine(d.ResultCode(), d.ResultCodeDescription()));
        FLines.AddDirect(registerLine(i, d.NameCashReg(), d.AmountToStr(d.ContentsOfCashRegister())));
    }
    FLines.ToTop();
}

void TfmFullStatus::AddOperationRegisters(TDriver &d)
{
    AddHeading(tr(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    for (int i = 0; i < kRegisterCount; ++i) {
        FLoop->Step();
        d.setRegisterNumber(i);
        Check(d.GetOperationReg());
        // The operation register's contents go through Currency::fromUnits before AmountToStr,
        // while the cash registers' contents are passed as they are.
        FLines.AddDirect(registerLine(i, d.NameOperationReg(),
                                      d.AmountToStr(Currency::fromUnits(d.ContentsOfOperationRegister()))));
    }
}

QByteArray TfmFullStatus::ReportData() const
{
    QString text = Memo->toPlainText();
    QByteArray data;
    // An empty memo gives an empty array with no line break. Otherwise each "\n" becomes CR LF and
    // one more CR LF ends the last line, so "a\nb" becomes "a\r\nb\r\n" before the code-page
    // conversion.
    if (!text.isEmpty())
        data = Tambrel::textToAnsi(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return data;
}

void TfmFullStatus::btnSaveToFileClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить"), QString(),
                                                   tr("Текстовые файлы (*.txt)"));
    // An empty name writes nothing.
    if (fileName.isEmpty())
        return;
    WriteFileData(fileName, ReportData());
}

} // namespace tessarin
