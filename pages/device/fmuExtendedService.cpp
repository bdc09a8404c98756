/*
 * Builds a page of one-click service actions for the register and carries each of them out through
 * the shared driver. Most buttons do one of two things. Some write one integer to a field of
 * service table 10. Others send a six-byte raw command: 0xFE, a sub-command and a four-byte field
 * read from the settings. Two read-back buttons put their result in a read-only edit, and two
 * preset buttons write a fixed series of table fields that btnStop can interrupt. Handlers hold a
 * TButtonsDisabled while they run, and failures surface through Check or a thrown Exception.
 */
#include "fmuExtendedService.h"

#include "BinUtils.h"
#include "CodePages.h"
#include "FormKit.h"
#include "Listing.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>

namespace tessarin {

namespace {

// First byte of each raw service command this page builds.
constexpr int kServiceCommand = 0xFE;
// The table written by the one-click service settings: tape width, FN timeout, sensor sensitivity,
// workaround and logging.
constexpr int kServiceTable = 10;

// Fields of the raw service commands, as the board expects them unless the settings say otherwise.
constexpr const char *kDFUField = "00 00 00 00";
constexpr const char *kFormatSDField = "00 00 00 00";
constexpr const char *kLastFDDateField = "00 00 00 00";
// The 100 Mbit switch: its first byte is 1 for on and 0 for off, whatever the setting holds there.
constexpr const char *kSwitch100MbitField = "00 00 00 00";
// Each default is four bytes as hex text, the only length CommandField accepts.
constexpr const char *kFwVersionField = "00 00 00 00";

QString SettingText(const QString &Name, const QString &Default)
{
    // The settings key is opened anew on each call, and an absent value name yields Default as
    // text.
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    return settings->value(Name, Default).toString();
}

} // namespace

TfmExtendedService::TfmExtendedService(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmExtendedService"));
    setWindowTitle(tr("Расширенное"));

    // Builds a button, gives it a tooltip only when a hint is passed, and binds its click to the
    // handler.
    const auto button = [this](const char *name, const QString &caption, void (TfmExtendedService::*handler)(),
                               const QString &hint = QString()) {
        QPushButton *b = kit::Button(this, name, caption);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        BindClick(b, this, handler);
        return b;
    };
    QPushButton *btnSetDFU = button("btnSetDFU", tr("Перейти в режим DFU"), &TfmExtendedService::btnSetDFUClick);
    QPushButton *btnFormatSD = button("btnFormatSD", tr("Отформатировать карту SD"), &TfmExtendedService::btnFormatSDClick);
    QPushButton *SetLastFDDate = button("SetLastFDDate", tr("Установить дату последнего ФД"),
                                        &TfmExtendedService::SetLastFDDateClick, tr("Требуется прошивка 23.04.21 и новее"));
    QPushButton *btnEnableWorkaroundBugFN = button(
        "btnEnableWorkaroundBugFN", tr("Включить обход бага ФН 996044050x"),
        &TfmExtendedService::btnEnableWorkaroundBugFNClick,
        tr("Обход плавающей ошибки (48) ФН с номерами 996044050x.\n"
           "Для моделей 7x вместо обхода требуется обновление прошивки ФН.\n"
           "Требуется прошивка ККТ с поддержкой обхода\n"
           "и действующая подписка на обновления.\n"
           "После замены ФН обход следует выключить."));
    QPushButton *DisableWorkaroundBugFN = button("DisableWorkaroundBugFN", tr("Выключить обход бага ФН"),
                                                 &TfmExtendedService::DisableWorkaroundBugFNClick);
    QPushButton *btnEnable100Mbit = button("btnEnable100Mbit", tr("Включить 100 Мбит"),
                                           &TfmExtendedService::btnEnable100MbitClick, tr("Требуется прошивка 04.10.22 и новее"));
    QPushButton *btnDisable100Mbit = button("btnDisable100Mbit", tr("Выключить 100 Мбит"),
                                            &TfmExtendedService::btnDisable100MbitClick);
    QPushButton *btnSetNarrowTape = button("btnSetNarrowTape", tr("Включить узкую ленту"),
                                           &TfmExtendedService::btnSetNarrowTapeClick);
    QPushButton *btnSetWideTape = button("btnSetWideTape", tr("Включить широкую ленту"),
                                         &TfmExtendedService::btnSetWideTapeClick);
    QPushButton *btnSetFNTimeout2sec = button("btnSetFNTimeout2sec", tr("Установить таймаут ФН 2 сек"),
                                              &TfmExtendedService::btnSetFNTimeout2secClick,
                                              tr("Для быстрой работы аппарата без ФН"));
    QPushButton *btnSetFNTimeout30sec = button("btnSetFNTimeout30sec", tr("Установить таймаут ФН 30 сек"),
                                               &TfmExtendedService::btnSetFNTimeout30secClick);
    QPushButton *btnSetLogging = button("btnSetLogging", tr("Записать настроойку логирования"),
                                        &TfmExtendedService::btnSetLoggingClick);
    cbLogSettings = kit::Combo(this, "cbLogSettings",
                               QStringList{tr("0 - Выключено "), tr("1 - COM порт "), tr("2 - По сети "), tr("3 - На SD")});
    QPushButton *btnGetFwVersion = button("btnGetFwVersion", tr("Запрос версии прошивки платы"),
                                          &TfmExtendedService::btnGetFwVersionClick,
                                          tr("Только для аппаратов с Устройством Модернизации"));
    edtFwVersion = kit::Edit(this, "edtFwVersion", {.readOnly = true});
    QPushButton *btnDecrease = button("btnDecreaseReceiptSensorSensitive", tr("Понизить чувств. датчика чековой ленты"),
                                      &TfmExtendedService::btnDecreaseReceiptSensorSensitiveClick);
    QPushButton *btnReset = button("btnResetReceiptSensorSensitive", tr("Вернуть значение чувств. датчика чеков. ленты"),
                                   &TfmExtendedService::btnResetReceiptSensorSensitiveClick);
    QPushButton *btnFNOSUSupport = button("btnFNOSUSupport", tr("Поддержка ФН-ом ОСУ:"),
                                          &TfmExtendedService::btnFNOSUSupportClick);
    edtOSUSupport = kit::Edit(this, "edtOSUSupport", {.readOnly = true});
    QPushButton *bntEnableClassicPrint = button("bntEnableClassicPrint", tr("Включить классическую форму печати"),
                                                &TfmExtendedService::bntEnableClassicPrintClick);
    QPushButton *bntEnableCompactPrint = button("bntEnableCompactPrint", tr("Включить компактную форму печати"),
                                                &TfmExtendedService::bntEnableCompactPrintClick);
    // Stops a print layout between two of its table writes.
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    // Starts disabled, as there is no preset running yet to stop.
    btnStop->setEnabled(false);

    // Paired actions in two equal-width columns; a nullptr leaves its cell empty, and the grid
    // scrolls when the page is too short.
    kit::Grid{
        {btnSetDFU, btnFormatSD},
        {SetLastFDDate, nullptr},
        {btnEnableWorkaroundBugFN, DisableWorkaroundBugFN},
        {btnEnable100Mbit, btnDisable100Mbit},
        {btnSetNarrowTape, btnSetWideTape},
        {btnSetFNTimeout2sec, btnSetFNTimeout30sec},
        {btnDecrease, btnReset},
        {btnSetLogging, cbLogSettings},
        {btnGetFwVersion, edtFwVersion},
        {btnFNOSUSupport, edtOSUSupport},
        {bntEnableClassicPrint, bntEnableCompactPrint},
        {btnStop, nullptr},
    }
        .columnStretch(0, 1)
        .columnStretch(1, 1)
        .attachScrolled(this);
}

QString TfmExtendedService::OsuSupportValueToString(int Value)
{
    // Known codes get a description, e.g. 255 reads as not supported; any other, e.g. 7, reads "7,
    // Неизвестное значение".
    switch (Value) {
    case 0: return tr("0x00, ФН поддерживает ОСУ, режим ОСУ не активен");
    case 1: return tr("0x01, ФН поддерживает ОСУ и ОСУ активна");
    case 255: return tr("0xFF, ФН не поддерживает ОСУ");
    default: return QString::number(Value) + tr(", Неизвестное значение");
    }
}

// A stored password that is not a number is reported by its setting's name; its value is never shown.
int TfmExtendedService::ServicePassword()
{
    // The default applies only when the setting is absent.
    const QString text = SettingText(QLatin1String(kServicePasswordName), QString::number(kServicePasswordDefault));
    bool ok = false;
    // Surrounding blanks are allowed, so " 2408 " reads as 2408.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(tr("Некорректное значение параметра \"%1\": нужно целое число")
                            .arg(QLatin1String(kServicePasswordName)));
    return value;
}

QByteArray TfmExtendedService::CommandField(int SubCommand, const char *Default)
{
    // Sub-command 0x0E gives the name "ServiceCommandField0E".
    const QString name = QStringLiteral("ServiceCommandField")
                         + IntToHex(SubCommand, 2);
    QByteArray field;
    try {
        // Text that HexToBytes cannot parse is treated like a field of the wrong length, so both
        // cases report the same error naming the setting.
        field = HexToBytes(SettingText(name, QLatin1String(Default)));
    } catch (const Exception &) {
        field.clear();
    }
    // Exactly four bytes, so every raw command built from a field is six bytes long.
    if (field.size() != 4)
        throw Exception(tr("Некорректное значение параметра \"%1\": нужны 4 байта в шестнадцатеричном виде").arg(name));
    return field;
}

// The service fields take the service password; the driver's own password is back in place afterwards,
// whatever happened.
void TfmExtendedService::SetServiceTableValue(int Table, int Field, int Value)
{
    TDriver &d = Driver();
    // The driver's current password, which the guard restores on return or on throw.
    const int password = d.Password();
    auto restore = qScopeGuard([&d, password] { d.setPassword(password); });
    d.setTableNumber(Table);
    d.setRowNumber(1);
    d.setFieldNumber(Field);
    d.setValueOfFieldInteger(Value);
    // The field structure is fetched under the driver's own password, before the switch.
    Check(d.GetFieldStruct());
    // Only the write itself goes out with the service password.
    d.setPassword(ServicePassword());
    Check(d.WriteTable());
}

int TfmExtendedService::SetTableValue(int Table, int Field, int Value)
{
    TDriver &d = Driver();
    d.setTableNumber(Table);
    d.setRowNumber(1);
    d.setFieldNumber(Field);
    d.setValueOfFieldInteger(Value);
    Check(d.GetFieldStruct());
    // The write's result code is returned to the caller once Check has passed it.
    const int result = d.WriteTable();
    Check(result);
    return result;
}

void TfmExtendedService::ServiceTableButton(int Field, int Value)
{
    // The buttons stay disabled until the write returns or throws.
    const TButtonsDisabled frame(this);
    SetServiceTableValue(kServiceTable, Field, Value);
}

QByteArray TfmExtendedService::ServiceCommand(int SubCommand, const char *DefaultField)
{
    // 0xFE, the sub-command, then the four field bytes: six bytes in all.
    return QByteArray(1, char(kServiceCommand)) + char(SubCommand) + CommandField(SubCommand, DefaultField);
}

QByteArray TfmExtendedService::FormatSDCommand() { return ServiceCommand(0x04, kFormatSDField); }

void TfmExtendedService::SendServiceCommand(int SubCommand, const char *DefaultField)
{
    Check(Driver().SendCommand(ServiceCommand(SubCommand, DefaultField)));
}

void TfmExtendedService::btnSetNarrowTapeClick() { ServiceTableButton(7, 1); }
void TfmExtendedService::btnSetWideTapeClick() { ServiceTableButton(7, 0); }
void TfmExtendedService::btnSetFNTimeout2secClick() { ServiceTableButton(10, 2); }
void TfmExtendedService::btnSetFNTimeout30secClick() { ServiceTableButton(10, 30); }
void TfmExtendedService::btnDecreaseReceiptSensorSensitiveClick() { ServiceTableButton(11, 50); }
void TfmExtendedService::btnResetReceiptSensorSensitiveClick() { ServiceTableButton(11, 130); }
void TfmExtendedService::btnEnableWorkaroundBugFNClick() { ServiceTableButton(14, 1); }
void TfmExtendedService::DisableWorkaroundBugFNClick() { ServiceTableButton(14, 0); }
// With no selection (index -1) the value written is 0, the first entry of the list.
void TfmExtendedService::btnSetLoggingClick() { ServiceTableButton(15, qMax(0, cbLogSettings->currentIndex())); }

void TfmExtendedService::btnSetDFUClick()
{
    const TButtonsDisabled frame(this);
    SendServiceCommand(0xED, kDFUField);
}

void TfmExtendedService::btnFormatSDClick()
{
    const TButtonsDisabled frame(this);
    Check(Driver().SendCommand(FormatSDCommand()));
}

void TfmExtendedService::SetLastFDDateClick()
{
    const TButtonsDisabled frame(this);
    SendServiceCommand(0xE2, kLastFDDateField);
}

// The two commands share their sub-command and setting; their fields differ in the switch byte.
void TfmExtendedService::btnEnable100MbitClick()
{
    const TButtonsDisabled frame(this);
    QByteArray field = CommandField(0x0E, kSwitch100MbitField);
    // Only the first byte of the configured field is overwritten; its other three bytes are sent
    // as set.
    field[0] = 1;
    Check(Driver().SendCommand(QByteArray(1, char(kServiceCommand)) + char(0x0E) + field));
}

void TfmExtendedService::btnDisable100MbitClick()
{
    const TButtonsDisabled frame(this);
    QByteArray field = CommandField(0x0E, kSwitch100MbitField);
    field[0] = 0;
    Check(Driver().SendCommand(QByteArray(1, char(kServiceCommand)) + char(0x0E) + field));
}

// The answer without its first two bytes is the version text, in the register's single-byte code page;
// blanks and control characters at its ends (the NULs that pad the answer among them) are not part of it,
// those inside it are kept.
QString TfmExtendedService::FwVersionText(const QByteArray &Answer)
{
    // The first two bytes of the answer are dropped before decoding.
    const QString text = AnsiBytesToText(Answer.mid(2));
    // A blank is any code up to space, or DEL.
    const auto blank = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7F; };
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && blank(text.at(first)))
        ++first;
    // The second loop stops at first, so an all-blank answer yields an empty string; "  1.0"
    // followed by padding NULs becomes "1.0".
    while (end > first && blank(text.at(end - 1)))
        --end;
    return text.mid(first, end - first);
}

void TfmExtendedService::btnGetFwVersionClick()
{
    const TButtonsDisabled frame(this);
    // Cleared first, so a failed command leaves the field empty and does not show an older
    // version.
    edtFwVersion->clear();
    SendServiceCommand(0xEB, kFwVersionField);
    // The driver's TransferBytes text goes through HexToStr to become the byte answer that
    // FwVersionText decodes.
    edtFwVersion->setText(FwVersionText(HexToStr(Driver().TransferBytes().toLatin1())));
}

void TfmExtendedService::btnFNOSUSupportClick()
{
    const TButtonsDisabled frame(this);
    edtOSUSupport->clear();
    TDriver &d = Driver();
    d.FNGetOSUSupportStatus();
    // The status is shown only when the query succeeded; on an error code the field stays empty.
    if (d.ResultCode() == 0)
        edtOSUSupport->setText(OsuSupportValueToString(d.FNOSUSupportStatus()));
}

// Table 1 fields 16 and 29, table 17 fields 18 and 56, then the fonts of table 8 (field 1; 2 to 17; 18;
// 19 to 23; 24). The first failing write ends the preset, and so does "Прервать"; earlier writes stay.
void TfmExtendedService::WritePreset(const int (&Values)[4], int Font8Main, int Font8_18, int Font8Tail)
{
    // The loop is tied to btnStop, and each Step is where a requested stop takes effect.
    TPageLoop loop(this, btnStop);
    const auto write = [this, &loop](int Table, int Field, int Value) {
        // Step comes before each write, so a stop pressed during one write ends the preset before
        // the next.
        loop.Step();
        SetTableValue(Table, Field, Value);
    };
    write(1, 16, Values[0]);
    write(1, 29, Values[1]);
    write(17, 18, Values[2]);
    write(17, 56, Values[3]);
    // Field 1 of table 8 is set to 1 in both layouts.
    write(8, 1, 1);
    // 28 writes in all: 4 in tables 1 and 17, then 1 + 16 + 1 + 5 + 1 in table 8.
    for (int f = 2; f <= 17; ++f)
        write(8, f, Font8Main);
    write(8, 18, Font8_18);
    for (int f = 19; f <= 23; ++f)
        write(8, f, Font8Main);
    write(8, 24, Font8Tail);
}

// Classic layout: table 8 fields 2 to 17 and 19 to 23 get 1, field 18 gets 2, field 24 gets 5.
void TfmExtendedService::bntEnableClassicPrintClick() { WritePreset({1, 4, 0, 0}, 1, 2, 5); }
// Compact layout: table 8 fields 2 to 17 and 19 to 23 get 5, field 18 gets 4, field 24 gets 5.
void TfmExtendedService::bntEnableCompactPrintClick() { WritePreset({3, 2, 6, 6}, 5, 4, 5); }

} // namespace tessarin
