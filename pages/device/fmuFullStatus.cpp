#include "fmuFullStatus.h"

#include "AnsiText.h"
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

constexpr int kLineWidth = 24;
constexpr int kBoolWidth = 33;
constexpr int kSeparatorWidth = 52;
// The result with which the register answers a table number it does not have.
constexpr int kNoSuchTable = 93;
// Table numbers are one byte: the walk ends after the last possible table.
constexpr int kLastTable = 255;
constexpr int kRegisterCount = 256;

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

TfmFullStatus::TfmFullStatus(QWidget *AOwner) : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true}))
{
    setObjectName(QStringLiteral("fmFullStatus"));
    setWindowTitle(tr("Полное состояние"));
    SetupReportMemo(Memo);
    btnFullEcrStatus = kit::Button(this, "btnFullEcrStatus", tr("Получить"));
    btnSaveToFile = kit::Button(this, "btnSaveToFile", tr("Сохранить"));
    btnInterrupt = kit::Button(this, "btnInterrupt", tr("Прервать"));

    kit::Row{
        kit::Stretched(Memo),
        kit::Buttons{btnFullEcrStatus, btnSaveToFile, btnInterrupt},
    }.attachTo(this);

    BindClick(btnFullEcrStatus, this, &TfmFullStatus::btnFullEcrStatusClick);
    BindClick(btnSaveToFile, this, &TfmFullStatus::btnSaveToFileClick);
    BindClick(btnInterrupt, this, &TfmFullStatus::btnInterruptClick);
}

void TfmFullStatus::btnInterruptClick()
{
    FStopFlag = true;
}

void TfmFullStatus::Step()
{
    FPump.Pump([this] { Flush(); });
    if (FStopFlag)
        throw EListingAbort(UserAbortLine());
}

void TfmFullStatus::AddDirect(const QString &Text)
{
    FPending.append(Text);
}

void TfmFullStatus::AddMemoLine(const QString &Text)
{
    FPending.append(QLatin1Char(' ') + Text);
}

void TfmFullStatus::AddLine(const QString &Name, const QString &Value)
{
    AddMemoLine(FormatNameValue(Name, Value, kLineWidth));
}

void TfmFullStatus::AddBool(const QString &Name, bool Value)
{
    AddMemoLine(FormatNameValue(Name, BoolToYesNo(Value), kBoolWidth));
}

// The lines written since the last time go into the memo at once: one layout of the memo for many lines.
void TfmFullStatus::Flush()
{
    if (!FPending.isEmpty()) {
        const QString text = FPending.join(QLatin1Char('\n'));
        FPending.clear();
        if (!FHasLines) {
            Memo->setPlainText(text);
            FHasLines = true;
        } else {
            QTextCursor cursor(Memo->document());
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock();
            cursor.insertText(text);
        }
    }
    if (FToTop) {
        FToTop = false;
        Memo->moveCursor(QTextCursor::Start);
    }
}

// The caret goes to the first character when the lines written so far reach the memo.
void TfmFullStatus::ToTop()
{
    FToTop = true;
}

void TfmFullStatus::AddSeparator()
{
    AddMemoLine(QString(kSeparatorWidth, QLatin1Char('-')));
}

void TfmFullStatus::AddHeading(const QString &Title)
{
    AddDirect(QString());
    AddSeparator();
    AddDirect(Title);
    AddSeparator();
}

void TfmFullStatus::btnFullEcrStatusClick()
{
    const TButtonsDisabled frame(this);
    FStopFlag = false;
    FPump = TMessagePump();
    btnInterrupt->setEnabled(true);

    Memo->clear();
    FPending.clear();
    FHasLines = false;
    FToTop = false;
    auto flush = qScopeGuard([this] { Flush(); });
    AddDirect(QString());
    AddSeparator();
    AddDirect(tr(" Полное состояние"));
    AddSeparator();
    try {
        TDriver &d = Driver();
        AddFullStatus(d);
        AddShortStatus(d);
        AddDeviceMetrics(d);
        AddTables(d);
        AddCashRegisters(d);
        AddOperationRegisters(d);
        AddSeparator();
        ToTop();
    } catch (const EListingAbort &e) {
        AddDirect(e.Line());
    } catch (const EAbort &) {
        AddDirect(SilentAbortLine());
    }
}

void TfmFullStatus::AddDeviceFlags(TDriver &d, bool CapFN)
{
    AddSeparator();
    const int flags = d.ECRFlags();
    AddLine(tr("Флаги"), QStringLiteral("%1h, %2").arg(IntToHex(flags, 4)).arg(flags));
    AddSeparator();
    AddBool(tr("Увеличенная точность количества"), d.QuantityPointPosition());
    AddBool(tr("Бумага на выходе из накопителя"), d.PresenterOut());
    AddBool(tr("Бумага на входе в накопитель"), d.PresenterIn());
    if (!CapFN)
        AddBool(tr("ЭКЛЗ почти заполнена"), d.IsEKLZOverflow());
    AddBool(tr("Денежный ящик открыт"), d.IsDrawerOpen());
    AddBool(tr("Крышка корпуса поднята"), d.LidPositionSensor());
    AddBool(tr("Рычаг термоголовки чека опущен"), d.ReceiptRibbonLever());
    AddBool(tr("Рычаг термоголовки журнала опущен"), d.JournalRibbonLever());
    AddBool(tr("Оптический датчик чека"), d.ReceiptRibbonOpticalSensor());
    AddBool(tr("Оптический датчик журнала"), d.JournalRibbonOpticalSensor());
    if (!CapFN)
        AddBool(tr("ЭКЛЗ есть"), d.EKLZIsPresent());
    AddBool(tr("2 знака после запятой в цене"), d.PointPosition());
    AddBool(tr("Нижний датчик ПД"), d.SlipDocumentIsPresent());
    AddBool(tr("Верхний датчик ПД"), d.SlipDocumentIsMoving());
    AddBool(tr("Рулон чековой ленты"), d.ReceiptRibbonIsPresent());
    AddBool(tr("Рулон контрольной ленты"), d.JournalRibbonIsPresent());
}

void TfmFullStatus::AddFullStatus(TDriver &d)
{
    Step();
    Check(d.GetDeviceMetrics());
    Check(d.GetECRStatus());
    d.setModelParamNumber(28);
    Check(d.ReadModelParamValue());
    const bool cashCore = d.ModelParamValue().toBool();
    const bool capFN = d.CapFN();

    AddHeading(tr(" Запрос состояния:"));
    AddDirect(tr(" Режим: "));
    AddDirect(QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    AddSeparator();
    AddLine(tr("Версия ПО"), d.ECRSoftVersion());
    AddLine(tr("Сборка ПО"), QString::number(d.ECRBuild()));
    AddLine(tr("Дата ПО"), DateTimeToStr(d.ECRSoftDate()));
    if (!capFN) {
        AddSeparator();
        AddLine(tr("Версия ПО ФП"), d.FMSoftVersion());
        AddLine(tr("Сборка ПО ФП"), QString::number(d.FMBuild()));
        AddLine(tr("Дата ПО ФП"), DateTimeToStr(d.FMSoftDate()));
    }
    AddSeparator();
    AddLine(tr("Подрежим"), QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    AddLine(tr("Номер ККМ в зале"), QString::number(d.LogicalNumber()));
    AddLine(tr("Номер документа"), QString::number(d.OpenDocumentNumber()));
    AddLine(tr("Интерфейс подключения"), QString::number(d.PortNumber()));
    if (!capFN) {
        AddLine(tr("Количество фискализаций"), QString::number(d.RegistrationNumber()));
        AddLine(tr("Осталось фискализаций"), QString::number(d.FreeRegistration()));
    }
    AddLine(tr("Последняя закрытая смена"), QString::number(d.SessionNumber()));
    if (!capFN)
        AddLine(tr("Свободных записей в ФП"), QString::number(d.FreeRecordInFM()));
    AddLine(tr("Дата"), DateTimeToStr(d.Date()));
    AddLine(tr("Время"), TimeToStr(d.Time()));
    if (!capFN)
        AddLine(tr("Заводской номер"), GetSerialNumber(d.SerialNumber()));
    AddLine(tr("ИНН"), GetINN(d.INN()));
    AddDeviceFlags(d, capFN);
    AddSeparator();
    if (!capFN) {
        const int fmFlags = d.FMFlags();
        AddLine(tr("Флаги ФП"), QStringLiteral("%1h, %2").arg(IntToHex(fmFlags, 2)).arg(fmFlags));
        if (cashCore) {
            const int fmFlagsEx = d.FMFlagsEx();
            AddLine(tr("Доп. Флаги ФП"), QStringLiteral("%1h, %2").arg(IntToHex(fmFlagsEx, 2)).arg(fmFlagsEx));
        }
    }
    AddSeparator();
    if (!capFN) {
        AddBool(tr("24 часа в ФП кончились"), d.IsFM24HoursOver());
        AddBool(tr("Смена в ФП открыта"), d.IsFMSessionOpen());
        AddBool(tr("Последняя запись в ФП повреждена"), d.IsLastFMRecordCorrupted());
        AddBool(tr("Батарея ФП заряжена более 80 %"), !d.IsBatteryLow());
        AddBool(tr("Переполнение ФП"), d.FMOverflow());
        AddBool(tr("ФП2 есть"), d.FM2IsPresent());
        AddBool(tr("ФП1 есть"), d.FM1IsPresent());
    }
    if (cashCore) {
        AddBool(tr("Режим АСПД"), d.IsASPDMode());
        if (!capFN) {
            AddBool(tr("Повреждены 3 или более записей"), d.IsCorruptedFMRecords());
            AddBool(tr("Повреждена запись фискализации"), d.IsCorruptedFiscalizationInfo());
        }
    }
    AddSeparator();
    ToTop();
}

void TfmFullStatus::AddShortStatus(TDriver &d)
{
    Step();
    Check(d.GetDeviceMetrics());
    Check(d.GetShortECRStatus());
    const bool capFN = d.CapFN();
    AddHeading(tr(" Краткий запрос состояния:"));
    AddDirect(tr(" Режим: "));
    AddDirect(QStringLiteral(" %1, %2").arg(d.ECRMode()).arg(d.ECRModeDescription()));
    AddSeparator();
    AddLine(tr("Подрежим"), QStringLiteral("%1, %2").arg(d.ECRAdvancedMode()).arg(d.ECRAdvancedModeDescription()));
    AddLine(tr("Статус режима"), QString::number(d.ECRModeStatus()));
    AddLine(tr("Количество операций в чеке"), QString::number(d.QuantityOfOperations()));
    AddLine(tr("Напряжение батареи, В"), number(d.BatteryVoltage()));
    AddLine(tr("Напряжение источника, В"), number(d.PowerSourceVoltage()));
    if (!capFN) {
        AddLine(tr("Ошибка ФП"), QString::number(d.FMResultCode()));
        AddLine(tr("Ошибка ЭКЛЗ"), QString::number(d.EKLZResultCode()));
    }
    AddDeviceFlags(d, capFN);
    AddSeparator();
    ToTop();
}

void TfmFullStatus::AddDeviceMetrics(TDriver &d)
{
    Step();
    Check(d.GetDeviceMetrics());
    AddHeading(tr(" Параметры принтера:"));
    AddDirect(tr(" Кодовая страница    : ") + QString::number(d.UCodePage()));
    AddDirect(tr(" Описание устройства : ") + d.UDescription());
    AddDirect(tr(" Версия протокола    : ") + QString::number(d.UMajorProtocolVersion()));
    AddDirect(tr(" Подверсия протокола : ") + QString::number(d.UMinorProtocolVersion()));
    AddDirect(tr(" Тип устройства      : ") + QString::number(d.UMajorType()));
    AddDirect(tr(" Подтип устройства   : ") + QString::number(d.UMinorType()));
    AddDirect(tr(" Модель устройства   : ") + QString::number(d.UModel()));
}

// The walk ends normally where the register has no next table. A failure inside a table is an error: the
// report would otherwise look complete with tables missing.
void TfmFullStatus::AddTables(TDriver &d)
{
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
    AtStart = true;
    Step();
    d.setTableNumber(Number);
    int rc = d.GetTableStruct();
    if (rc != 0)
        return rc;
    int rows = d.RowNumber();
    int fields = d.FieldNumber();
    AddDirect(QString());
    AddSeparator();
    // One arg() call with every value: a table name holding "%3" is shown as it is.
    AddDirect(tr(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4")
                  .arg(QString::number(d.TableNumber()), d.TableName(), QString::number(rows), QString::number(fields)));
    AddDirect(tr(" Ряд.Поле. Наименование:Значение"));
    AddSeparator();

    AtStart = false;
    d.setTableNumber(Number);
    rc = d.GetTableStruct();
    if (rc != 0)
        return rc;
    rows = d.RowNumber();
    fields = d.FieldNumber();
    for (int row = 1; row <= rows; ++row) {
        for (int field = 1; field <= fields; ++field) {
            Step();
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
            AddDirect(QStringLiteral(" %1.%2. %3:%4")
                                 .arg(row, 2, 10, QLatin1Char('0'))
                                 .arg(field, 2, 10, QLatin1Char('0'))
                                 .arg(name, d.ValueOfFieldString()));
        }
        AddSeparator();
    }
    return 0;
}

void TfmFullStatus::AddCashRegisters(TDriver &d)
{
    AddDirect(QString());
    AddDirect(tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
    AddDirect(QLatin1Char(' ') + QString(54, QLatin1Char('-')));
    for (int i = 0; i < kRegisterCount; ++i) {
        Step();
        d.setRegisterNumber(i);
        if (d.GetCashReg() != 0)
            throw EListingAbort(ErrorAbortLine(d.ResultCode(), d.ResultCodeDescription()));
        AddDirect(registerLine(i, d.NameCashReg(), d.AmountToStr(d.ContentsOfCashRegister())));
    }
    ToTop();
}

void TfmFullStatus::AddOperationRegisters(TDriver &d)
{
    AddHeading(tr(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    for (int i = 0; i < kRegisterCount; ++i) {
        Step();
        d.setRegisterNumber(i);
        Check(d.GetOperationReg());
        AddDirect(registerLine(i, d.NameOperationReg(),
                                      d.AmountToStr(Currency::fromUnits(d.ContentsOfOperationRegister()))));
    }
}

QByteArray TfmFullStatus::ReportData() const
{
    QString text = Memo->toPlainText();
    QByteArray data;
    if (!text.isEmpty())
        data = Tambrel::textToAnsi(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return data;
}

void TfmFullStatus::btnSaveToFileClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить"), QString(),
                                                   tr("Текстовые файлы (*.txt);;Все файлы (*.*)"));
    if (fileName.isEmpty())
        return;
    WriteFileData(fileName, ReportData());
}

} // namespace tessarin
