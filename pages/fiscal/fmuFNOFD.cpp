/*
 * Shows the fiscal storage's exchange with the data operator: its exchange status, an extended
 * listing from register tables, the unconfirmed document count, a ticket by document number, the
 * notification-transfer state, and printing or saving of what was listed. Each handler sets any
 * input the command needs on the driver, issues the command through Check, then reads the driver
 * properties that command filled and adds aligned lines through FLines, which writes into Memo.
 * Most handlers clear FLines first, so a listing replaces the previous one. The extended status
 * and the print run inside a TPageLoop, whose Step lets the window's messages run between driver
 * calls.
 */
#include "fmuFNOFD.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "Listing.h"
#include "Prompts.h"
#include "ServiceManager.h"
#include "StringUtils.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

const char *const TfmFNOFD::kProxyService = "Velcaris";

// FLines receives Memo here and writes all of this page's listings into it.
TfmFNOFD::TfmFNOFD(QWidget *AOwner) : TPage(AOwner), Memo(kit::Memo(this, "Memo")), FLines(Memo, 24, 40)
{
    setObjectName(QStringLiteral("fmFNOFD"));
    setWindowTitle(tr("ОФД"));

    btnFNGetInfoExchangeStatus = kit::Button(this, "btnFNGetInfoExchangeStatus", tr("Получить статус инф. обмена"));
    btnFNGetInfoExchangeStatusEx =
        kit::Button(this, "btnFNGetInfoExchangeStatusEx", tr("Получить статус инф. обмена (расш.)"));
    btnFNGetUnconfirmedDocCount =
        kit::Button(this, "btnFNGetUnconfirmedDocCount", tr("Запрос кол-ва неподтвержденных ФД"));
    edtDocumentNumber = kit::Edit(this, "edtDocumentNumber", {.text = QStringLiteral("0")});
    btnFNGetOFDTicketByDocNumber =
        kit::Button(this, "btnFNGetOFDTicketByDocNumber", tr("Получить квитанцию ОФД по номеру ФД"));
    btnFNPrintOperatorConfirm =
        kit::Button(this, "btnFNPrintOperatorConfirm", tr("Распечатать подтв. оператора по номеру ФД"));
    btnFNGetKMServerExchangeStatus =
        kit::Button(this, "btnFNGetKMServerExchangeStatus", tr("Получить сост. передачи уведомлений"));
    btnPrint = kit::Button(this, "btnPrint", tr("Печать"));
    btnSaveAs = kit::Button(this, "btnSaveAs", tr("Сохранить..."));

    // Command buttons and the document-number field sit in the left column; the memo stretches on
    // the right, with Print and Save below it.
    kit::Row{
        kit::Column{
            btnFNGetInfoExchangeStatus,
            btnFNGetInfoExchangeStatusEx,
            btnFNGetUnconfirmedDocCount,
            kit::Form{{"lblDocumentNumber", tr("№ФД:"), edtDocumentNumber}},
            btnFNGetOFDTicketByDocNumber,
            btnFNPrintOperatorConfirm,
            btnFNGetKMServerExchangeStatus,
            kit::Stretch{},
        },
        kit::Stretched(kit::Column{kit::Stretched(Memo), kit::Row{kit::Stretch{}, btnPrint, btnSaveAs}}),
    }.attachTo(this);

    BindClick(btnFNGetInfoExchangeStatus, this, &TfmFNOFD::btnFNGetInfoExchangeStatusClick);
    BindClick(btnFNGetInfoExchangeStatusEx, this, &TfmFNOFD::btnFNGetInfoExchangeStatusExClick);
    BindClick(btnFNGetUnconfirmedDocCount, this, &TfmFNOFD::btnFNGetUnconfirmedDocCountClick);
    BindClick(btnFNGetOFDTicketByDocNumber, this, &TfmFNOFD::btnFNGetOFDTicketByDocNumberClick);
    BindClick(btnFNPrintOperatorConfirm, this, &TfmFNOFD::btnFNPrintOperatorConfirmClick);
    BindClick(btnFNGetKMServerExchangeStatus, this, &TfmFNOFD::btnFNGetKMServerExchangeStatusClick);
    BindClick(btnPrint, this, &TfmFNOFD::btnPrintClick);
    BindClick(btnSaveAs, this, &TfmFNOFD::btnSaveAsClick);
}

// ---- texts ------------------------------------------------------------------------------------------------

QString TfmFNOFD::OFDErrorToStr(int Flag, int Code)
{
    // A zero Flag means no error whatever Code holds; otherwise the code number leads the text, so
    // Flag 1 with Code 5 gives "5, Неверный CRC", and Code 9 gives "9, Неизвестный код ошибки".
    if (Flag == 0)
        return tr("0, Нет ошибок");
    QString text;
    switch (Code) {
    case 1: text = tr("Неверный фискальный признак"); break;
    case 2: text = tr("Неверный формат квитанции"); break;
    case 3: text = tr("Неверный номер ФД"); break;
    case 4: text = tr("Неверный номер ФН"); break;
    case 5: text = tr("Неверный CRC"); break;
    case 6: text = tr("Неверный ИНН ОФД"); break;
    default: text = tr("Неизвестный код ошибки"); break;
    }
    return QString::number(Code) + QStringLiteral(", ") + text;
}

// Values outside 0 to 2 fall to the unknown-value text.
QString TfmFNOFD::MessageStateToStr(int Value)
{
    switch (Value) {
    case 0: return tr("нет активного обмена");
    case 1: return tr("начато чтение уведомления");
    case 2: return tr("ожидание квитанции на уведомление");
    default: return tr("неизвестное значение");
    }
}

// ---- status -----------------------------------------------------------------------------------------------

void TfmFNOFD::AddInfoExchangeStatus()
{
    // Reads the results of FNGetInfoExchangeStatus, so the caller must have run that command just
    // before.
    TDriver &d = Driver();
    const int status = d.InfoExchangeStatus();
    FLines.AddSeparator();
    // The cast to uint keeps a negative value from printing with a minus sign; status 33 prints as
    // "21h".
    FLines.AddLine(tr("Статус инф. обмена"), QString::number(uint(status), 16).toUpper() + QLatin1Char('h'));
    FLines.AddSeparator();
    const QString bits[] = {tr("Транспортное соединение установлено"), tr("Есть сообщение для передачи в ОФД"),
                            tr("Ожидание ответного сообщения от ОФД"), tr("Есть команда от ОФД"),
                            tr("Изменились настройки соединения с ОФД"), tr("Ожидание ответа на команду от ОФД")};
    // Only bits 0 to 5 get their own line; any higher bit shows only in the hex value above.
    for (int bit = 0; bit < 6; ++bit)
        FLines.AddBool(bits[bit], TestBit(status, bit));
    FLines.AddSeparator();
    // Only state 1 counts as reading in progress; states 0 and 2 both print as false.
    FLines.AddBool(tr("Состояние чтения сообщения"), d.MessageState() == 1);
    FLines.AddLine(tr("Количество сообщений для ОФД"), QString::number(d.MessageCount()));
    FLines.AddLine(tr("Номер документа для ОФД первого в очереди"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Дата и время документа для ОФД первого в очереди"),
                   DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
}

void TfmFNOFD::btnFNGetInfoExchangeStatusClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    Check(Driver().FNGetInfoExchangeStatus());
    AddInfoExchangeStatus();
}

QString TfmFNOFD::ServiceLine() const
{
    const QString name = QLatin1String(kProxyService);
    QString state;
    // A service that is not installed is reported as such without asking whether it runs.
    if (!ServiceInstalled(name))
        state = tr("Служба не установлена");
    else if (ServiceRunning(name))
        state = tr("Служба запущена");
    else
        state = tr("Служба остановлена");
    // The result looks like " Velcaris    : Служба запущена", aligned with the other parameter
    // lines.
    return QStringLiteral(" %1    : ").arg(name) + state;
}

void TfmFNOFD::AddExchangeLog(TPageLoop &Loop)
{
    TDriver &d = Driver();
    // Each field is one call of the register: the window's messages run before it, and a closed window
    // ends the listing.
    const auto readInt = [&d, &Loop](int Table, int Row, int Field) {
        Loop.Step();
        return d.ReadTableInt(Table, Row, Field);
    };
    const auto readStr = [&d, &Loop](int Table, int Row, int Field) {
        Loop.Step();
        return d.ReadTableStr(Table, Row, Field);
    };
    FLines.AddSeparator();
    FLines.AddDirect(tr(" Лог обмена с ОФД"));
    FLines.AddSeparator();
    // Fields 6 and 7 of table 20, row 1 are the flag and code that OFDErrorToStr turns into the
    // operator's answer.
    const int flag = readInt(20, 1, 6);
    const int code = readInt(20, 1, 7);
    FLines.AddDirect(tr(" Код ответа ОФД: ") + OFDErrorToStr(flag, code));
    d.setTableNumber(20);
    d.setRowNumber(1);
    // Fields 8 to 17 give up to ten log lines; empty fields are skipped, so the listing may hold
    // fewer.
    for (int field = 8; field <= 17; ++field) {
        const QString line = readStr(20, 1, field);
        if (!line.isEmpty())
            FLines.AddMemoLine(line);
    }
    FLines.AddSeparator();
    FLines.AddDirect(tr(" Параметры обмена с ОФД"));
    FLines.AddSeparator();
    FLines.AddDirect(tr(" ИНН ОФД    : ") + readStr(18, 1, 12));
    FLines.AddDirect(tr(" Сервер ОФД : ") + readStr(19, 1, 1));
    FLines.AddDirect(tr(" Порт ОФД   : ") + QString::number(readInt(19, 1, 2)));
    FLines.AddDirect(QString());
    // Reads four consecutive fields of table 16, row 1 and joins them with dots: address(3) reads
    // fields 3 to 6, address(20) reads fields 20 to 23.
    auto address = [&readInt](int first) {
        QStringList octets;
        for (int field = first; field < first + 4; ++field)
            octets.append(QString::number(readInt(16, 1, field)));
        return octets.join(QLatin1Char('.'));
    };
    // Any nonzero value in field 1 is reported as a static address.
    FLines.AddDirect(readInt(16, 1, 1) != 0 ? tr(" IP KKT     : Статический") : tr(" IP KKT     : Динамический"));
    FLines.AddDirect(tr(" IP ККТ     : ") + address(3));
    FLines.AddDirect(QString());
    FLines.AddDirect(readInt(16, 1, 19) != 0 ? tr(" Socks5 клиент: Включен") : tr(" Socks5 клиент: Выключен"));
    FLines.AddDirect(tr(" IP Socks5  : ") + address(20));
    FLines.AddDirect(tr(" Порт Socks5: ") + QString::number(readInt(16, 1, 24)));
    FLines.AddDirect(QString());
    FLines.AddDirect(ServiceLine());
}

// A run of many reads: the lines reach the memo a few times a second.
void TfmFNOFD::btnFNGetInfoExchangeStatusExClick()
{
    TPageLoop loop(this, nullptr, &FLines);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetInfoExchangeStatus());
    AddInfoExchangeStatus();
    // This step runs before the capability check, so the status lines reach the memo even when
    // CapCashCore ends the handler here and the exchange log is never read.
    loop.Step();
    if (d.CapCashCore())
        return;
    AddExchangeLog(loop);
}

void TfmFNOFD::btnFNGetUnconfirmedDocCountClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetUnconfirmedDocCount());
    FLines.AddLine(tr("Кол-во неподтвержденных документов"), QString::number(d.DocumentCount()));
}

void TfmFNOFD::btnFNGetOFDTicketByDocNumberClick()
{
    // The number is taken from the field before anything else runs and is passed to the driver
    // before the command.
    const int number = StrToInt(edtDocumentNumber->text());
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    d.setDocumentNumber(number);
    Check(d.FNGetOFDTicketByDocNumber());
    FLines.AddSeparator();
    FLines.AddDirect(tr("Квитанция"));
    FLines.AddSeparator();
    FLines.AddLine(tr("Дата и время"), DateTimeToStr(DateTimeSum(d.Date(), d.Time())));
    // The operator's fiscal sign arrives as text; it is converted to ANSI bytes and shown as their
    // hex.
    FLines.AddLine(tr("Фискальный признак ОФД"),
                   QString::fromLatin1(StrToHex(Tambrel::textToAnsi(d.FiscalSignOFD()))));
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
}

void TfmFNOFD::btnFNPrintOperatorConfirmClick()
{
    const int number = StrToInt(edtDocumentNumber->text());
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setDocumentNumber(number);
    // Nothing is written to the memo and FLines is not cleared, so the previous listing stays.
    d.FNPrintOperatorConfirm();
}

void TfmFNOFD::btnFNGetKMServerExchangeStatusClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetKMServerExchangeStatus());
    // The state is shown as its number and its text, e.g. 2 gives "2, ожидание квитанции на
    // уведомление".
    const int state = d.MessageState();
    FLines.AddDirect(tr("Состояние передачи уведомлений   : ") + QString::number(state) + QStringLiteral(", ")
                     + MessageStateToStr(state));
    FLines.AddDirect(tr("Количество уведомлений в очереди : ") + QString::number(d.MessageCount()));
    FLines.AddDirect(tr("Номер текущего уведомления       : ") + QString::number(d.MessageNumber()));
    const QDateTime current = DateTimeSum(d.Date(), d.Time());
    // A zero date-time (none, or the first day of the driver's date scale) means no notification waits.
    if (current.isValid() && current != QDateTime(QDate(1899, 12, 30), QTime(0, 0)))
        FLines.AddDirect(tr("Дата и время текущего уведомления: ") + DateTimeToStr(current));
    else
        FLines.AddDirect(tr("Дата и время текущего уведомления: на все уведомления получена квитанция"));
    // FreeMemorySize is printed as the filled share of the notification area, with a percent sign.
    FLines.AddDirect(tr("Заполн. обл. хранения уведомлений  : ") + QString::number(d.FreeMemorySize()) + QLatin1Char('%'));
}

// Printed line by line; the window's messages run between the lines, and a closed window ends the print.
void TfmFNOFD::btnPrintClick()
{
    TPageLoop loop(this);
    TDriver &d = Driver();
    // The callback runs once per printed line, so the window stays responsive during a long print.
    d.PrintText(Memo->toPlainText(), 5, [&loop] { loop.Step(); });
    // Remaining messages are processed after the last line and before the document is finished and
    // its result checked.
    loop.Pump();
    Check(d.FinishDocument());
}

void TfmFNOFD::btnSaveAsClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить"), QString(),
                                                   tr("Текстовые файлы (*.txt)"),
                                                   QStringLiteral("txt"));
    // A cancelled dialog gives an empty name and nothing is saved.
    if (fileName.isEmpty())
        return;
    SaveTextFile(fileName, Memo->toPlainText());
}

} // namespace tessarin
