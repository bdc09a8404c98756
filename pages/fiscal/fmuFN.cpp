#include "fmuFN.h"

#include "BinUtils.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "untDriver.h"
#include "untTypes.h"
#include "untUtil.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTextStream>
#include <QVBoxLayout>

namespace tessarin {

namespace {

const char *const kOKPKeysGuardName = "OKPKeysGuard";

QString hex2(int value) { return QStringLiteral("%1").arg(uint(value), 2, 16, QLatin1Char('0')).toUpper(); }

// "%.2xh, %s": the code as at least two upper-case hex digits, "h", a comma and the text.
QString codeText(int value, const QString &text) { return hex2(value) + QStringLiteral("h, ") + text; }

// The edits take the digits 0 to 9 and the point; every other typed character is dropped. Keys that type
// nothing (editing, moving, the clipboard shortcuts) pass.
class TNumberKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            if (text.size() == 1 && text[0].isPrint()) {
                const QChar c = text[0];
                if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('.'))
                    return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

const char *const TfmFN::kOKPKeysGuardDefault = "7A 31 C4 0E";

TfmFN::TfmFN(QWidget *AOwner) : TPage(AOwner), Memo(new QPlainTextEdit(this)), FLines(Memo, 24, 40)
{
    setObjectName(QStringLiteral("fmFN"));
    setWindowTitle(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние ФН")));
    Memo->setObjectName(QStringLiteral("Memo"));
    SetupReportMemo(Memo);

    auto *filter = new TNumberKeyFilter(this);
    edtRequestType = new QLineEdit(QStringLiteral("0"), this);
    edtRequestType->setObjectName(QStringLiteral("edtRequestType"));
    edtRequestType->setToolTip(QStringLiteral("RequestType"));
    edtRequestType->installEventFilter(filter);
    edtDocumentNumber = new QLineEdit(QStringLiteral("0"), this);
    edtDocumentNumber->setObjectName(QStringLiteral("edtDocumentNumber"));
    edtDocumentNumber->setToolTip(QStringLiteral("DocumentNumber"));
    edtDocumentNumber->installEventFilter(filter);

    dlgSave = new QFileDialog(this);
    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->setAcceptMode(QFileDialog::AcceptSave);
    dlgSave->setDefaultSuffix(QStringLiteral("txt"));
    dlgSave->setNameFilters({GetRes(QT_TRANSLATE_NOOP("Res", "Текстовые файлы (*.txt)")),
                             GetRes(QT_TRANSLATE_NOOP("Res", "Все файлы (*)"))});
    dlgSave->setOption(QFileDialog::DontConfirmOverwrite, false);

    auto *grid = new QGridLayout;
    int row = 0;
    int column = 0;
    auto place = [&](QWidget *w) {
        grid->addWidget(w, row, column);
        if (++column == 2) {
            column = 0;
            ++row;
        }
    };
    auto labelled = [&](const char *boxName, const QString &caption, QLineEdit *edit) {
        auto *box = new QWidget(this);
        box->setObjectName(QLatin1String(boxName));
        auto *layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(caption, box);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit, 1);
        place(box);
    };
    place(AddButton("btnFNGetStatus", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос статуса ФН")), QStringLiteral("FNGetStatus"), &TfmFN::btnFNGetStatusClick));
    place(AddButton("btnFNGetSerial", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос номера ФН")), QStringLiteral("FNGetSerial"), &TfmFN::btnFNGetSerialClick));
    place(AddButton("btnFNGetExpirationTime", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос срока действ. ФН")), QStringLiteral("FNGetExpirationTime"), &TfmFN::btnFNGetExpirationTimeClick));
    place(AddButton("btnFNGetVersion", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос версии ФН")), QStringLiteral("FNGetVersion"), &TfmFN::btnFNGetVersionClick));
    place(AddButton("btnFNGetImplementation", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос исполнения ФН")), QStringLiteral("FNGetImplementation"), &TfmFN::btnFNGetImplementationClick));
    place(AddButton("btnFNGetDocumentSize", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос размера док-та в ФН")), QStringLiteral("FNGetDocumentSize"), &TfmFN::btnFNGetDocumentSizeClick));
    place(AddButton("btnFNGetOSUSupportStatus", GetRes(QT_TRANSLATE_NOOP("Res", "Запрос статуса поддержки ОСУ")), QStringLiteral("FNGetOSUSupportStatus"), &TfmFN::btnFNGetOSUSupportStatusClick));
    place(AddButton("btnFNGetFreeMemoryResource", GetRes(QT_TRANSLATE_NOOP("Res", "Запр. ресурса своб. памяти ФН")), QStringLiteral("FNGetFreeMemoryResource"), &TfmFN::btnFNGetFreeMemoryResourceClick));
    place(AddButton("btnFNCountersSync", GetRes(QT_TRANSLATE_NOOP("Res", "Синхр регистры со счетч. ФН")), QStringLiteral("FNCountersSync"), &TfmFN::btnFNCountersSyncClick));
    place(AddButton("btnFNBeginOpenSessioin", GetRes(QT_TRANSLATE_NOOP("Res", "Начать откр. смены в ФН")), QStringLiteral("FNBeginOpenSession"), &TfmFN::btnFNBeginOpenSessioinClick));
    place(AddButton("btnFNOpenSession", GetRes(QT_TRANSLATE_NOOP("Res", "Открыть смену в ФН")), QStringLiteral("FNOpenSession"), &TfmFN::btnFNOpenSessionClick));
    place(AddButton("btnFNBeginCloseSession", GetRes(QT_TRANSLATE_NOOP("Res", "Начать закр. смены в ФН")), QStringLiteral("FNBeginCloseSession"), &TfmFN::btnFNBeginCloseSessionClick));
    place(AddButton("btnFNCloseSession", GetRes(QT_TRANSLATE_NOOP("Res", "Закрыть смену в ФН")), QStringLiteral("FNCloseSession"), &TfmFN::btnFNCloseSessionClick));
    place(AddButton("btnBeginCalculationStateReport", GetRes(QT_TRANSLATE_NOOP("Res", "Начать отчет о сост. расчетов")), QStringLiteral("FNBeginCalculationStateReport"), &TfmFN::btnBeginCalculationStateReportClick));
    place(AddButton("btnBuildCalculationStateReport", GetRes(QT_TRANSLATE_NOOP("Res", "Сформ. отчет о сост. расчетов")), QStringLiteral("FNBuildCalculationStateReport"), &TfmFN::btnBuildCalculationStateReportClick));
    labelled("pnlRequestType", GetRes(QT_TRANSLATE_NOOP("Res", "Код запроса:")), edtRequestType);
    place(AddButton("btnFNResetState", GetRes(QT_TRANSLATE_NOOP("Res", "Сбросить состояние ФН")), QStringLiteral("FNResetState"), &TfmFN::btnFNResetStateClick));
    place(AddButton("btnFNCancelDocument", GetRes(QT_TRANSLATE_NOOP("Res", "Отменить документ в ФН")), QStringLiteral("FNCancelDocument"), &TfmFN::btnFNCancelDocumentClick));
    place(AddButton("btnFNGetCurrentSessionParams", GetRes(QT_TRANSLATE_NOOP("Res", "Параметры текущей смены")), QStringLiteral("FNGetCurrentSessionParams"), &TfmFN::btnFNGetCurrentSessionParamsClick));
    place(AddButton("btnFNBeginCloseFiscalMode", GetRes(QT_TRANSLATE_NOOP("Res", "Начать закр. фиск. режима")), QStringLiteral("FNBeginCloseFiscalMode"), &TfmFN::btnFNBeginCloseFiscalModeClick));
    place(AddButton("btnFNCloseFiscalMode", GetRes(QT_TRANSLATE_NOOP("Res", "Закрыть фиск. режим")), QStringLiteral("FNCloseFiscalMode"), &TfmFN::btnFNCloseFiscalModeClick));
    labelled("pnlDocumentNumber", GetRes(QT_TRANSLATE_NOOP("Res", "№ документа:")), edtDocumentNumber);
    place(AddButton("btnFNFindDocument", GetRes(QT_TRANSLATE_NOOP("Res", "Найти фиск. документ")), QStringLiteral("FNFindDocument"), &TfmFN::btnFNFindDocumentClick));
    place(AddButton("btnFNReadFiscalBarcode", GetRes(QT_TRANSLATE_NOOP("Res", "Прочитать QR чека")), QStringLiteral("FNReadFiscalBarcode"), &TfmFN::btnFNReadFiscalBarcodeClick));
    place(AddButton("btnFNUpdateOKPKeys", GetRes(QT_TRANSLATE_NOOP("Res", "Обновление ключей ОКП")), GetRes(QT_TRANSLATE_NOOP("Res", "Требуется прошивка 13.02.23 и новее")), &TfmFN::btnFNUpdateOKPKeysClick));
    grid->setRowStretch(row + 1, 1);

    QPushButton *btnSaveAs = AddButton("btnSaveAs", GetRes(QT_TRANSLATE_NOOP("Res", "Сохранить...")), QString(), &TfmFN::btnSaveAsClick);
    auto *right = new QVBoxLayout;
    right->addWidget(Memo, 1);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(btnSaveAs);
    right->addLayout(saveRow);

    // The memo keeps room for a report's names; a window smaller than the page scrolls it.
    Memo->setMinimumWidth(QFontMetrics(Memo->font()).horizontalAdvance(QLatin1Char('0')) * 40);
    auto *main = new QHBoxLayout;
    main->addLayout(grid);
    main->addLayout(right, 1);
    SetScrolledContent(main);
}

QPushButton *TfmFN::AddButton(const char *Name, const QString &Caption, const QString &Hint, void (TfmFN::*Handler)())
{
    auto *button = new QPushButton(Caption, this);
    button->setObjectName(QLatin1String(Name));
    if (!Hint.isEmpty())
        button->setToolTip(Hint);
    BindClick(button, this, Handler);
    return button;
}

// ---- vocabularies ---------------------------------------------------------------------------------------

QString TfmFN::FNDocumentDataToStr(int Value)
{
    switch (Value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("Res", "Нет данных документа"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("Res", "Получены данные документа"));
    default: return GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестное значение"));
    }
}

QString TfmFN::FNSessionStateToStr(int Value)
{
    switch (Value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("Res", "Смена закрыта"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("Res", "Смена открыта"));
    default: return GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестное значение"));
    }
}

QString TfmFN::FNVersionTypeToStr(int Value)
{
    switch (Value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("Res", "Отладочная версия"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("Res", "Серийная версия"));
    default: return GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестное значение"));
    }
}

QString TfmFN::OSUSupportStatusToStr(int Code)
{
    QString text;
    switch (Code) {
    case 0: text = GetRes(QT_TRANSLATE_NOOP("Res", "ФН поддерживает ОСУ, функция не активна")); break;
    case 1: text = GetRes(QT_TRANSLATE_NOOP("Res", "ФН поддерживает ОСУ, функция активна")); break;
    case 255: text = GetRes(QT_TRANSLATE_NOOP("Res", "ФН не поддерживает ОСУ")); break;
    default: text = GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестный код ответа")); break;
    }
    return QString::number(Code) + QStringLiteral(", ") + text;
}

QString TfmFN::OKPAnswerToStr(int Answer)
{
    switch (Answer) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("Res", "Успешно. 0 ключей обновлено"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("Res", "Успешно. 1 ключ обновлен"));
    case 2: return GetRes(QT_TRANSLATE_NOOP("Res", "Успешно. 2 ключа обновлено"));
    case 254:
        return GetRes(QT_TRANSLATE_NOOP("Res", "Ошибка. См. напечатанное.")) + QStringLiteral("\r\n")
               + GetRes(QT_TRANSLATE_NOOP("Res", " Либо не поддерживается данной прошивкой,")) + QStringLiteral("\r\n")
               + GetRes(QT_TRANSLATE_NOOP("Res", " либо ключи уже обновлены"));
    case 255: return GetRes(QT_TRANSLATE_NOOP("Res", "Нет связи с сервером ОКП"));
    default: return GetRes(QT_TRANSLATE_NOOP("Res", "Неизвестный ответ"));
    }
}

QString TfmFN::GetUpdateKeysResult(int ResultCode, int Status)
{
    QString result;
    switch (ResultCode) {
    case 0: result = QStringLiteral("ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ").arg(GetKeysCount(Status)); break;
    case 254: result = QStringLiteral("Обновление не требуется"); break;
    case 255: result = QStringLiteral("НЕТ СВЯЗИ"); break;
    default: result = GetFNErrorDescription(ResultCode); break;
    }
    if (Status & 0x03) {
        result += QStringLiteral("\r\n");
        if (Status & 0x02)
            result += QStringLiteral("Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки");
        else
            result += QStringLiteral("Обновление ключей проверки не выполнено.");
    }
    return result;
}

QByteArray TfmFN::OKPKeysGuard()
{
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    const QString text = settings->value(QLatin1String(kOKPKeysGuardName), QLatin1String(kOKPKeysGuardDefault)).toString();
    QByteArray guard;
    try {
        guard = HexToBytes(text);
    } catch (const Exception &) {
        guard.clear();
    }
    if (guard.size() != 4)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Некорректное значение параметра \"%1\": нужны 4 байта в шестнадцатеричном виде"))
                            .arg(QLatin1String(kOKPKeysGuardName)));
    return guard;
}

// ---- helpers --------------------------------------------------------------------------------------------

// Lines of a bit table: two blanks and the text as the name, "[да]" / "[нет]" for the bit (bit i = row i).
void TfmFN::AddBitLines(int Value, const QStringList &Texts)
{
    for (int bit = 0; bit < Texts.size(); ++bit)
        FLines.AddLineWidth(QStringLiteral("  ") + Texts[bit], GetBitStr(Value, bit), 40);
}

void TfmFN::AddDateLine(const QString &Name, const QDateTime &Date, const QDateTime &Time)
{
    FLines.AddLine(Name, DateTimeToStr(DateTimeSum(Date, Time)));
}

void TfmFN::RunChecked(int (Tambrel::TQuorin::*Method)())
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check((d.*Method)());
}

// ---- status and service commands --------------------------------------------------------------------------

void TfmFN::AddFNLifeState()
{
    TDriver &d = Driver();
    const int state = d.FNLifeState();
    FLines.AddSeparator();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние фазы жизни")), QStringLiteral("%1h, %2").arg(hex2(state)).arg(state));
    FLines.AddSeparator();
    AddBitLines(state, {GetRes(QT_TRANSLATE_NOOP("Res", "Проведена настройка ФН")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Открыт фискальный режим")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Закрыт фискальный режим")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Закончена передача фискальных данных в ОФД"))});
    FLines.AddSeparator();
}

void TfmFN::btnFNGetStatusClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetStatus());
    AddFNLifeState();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Текущий документ")),
                   codeText(d.FNCurrentDocument(), FNStatusDocumentTypeToStr(d.FNCurrentDocument())));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Данные документа")),
                   codeText(d.FNDocumentData(), FNDocumentDataToStr(d.FNDocumentData())));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние смены")),
                   codeText(d.FNSessionState(), FNSessionStateToStr(d.FNSessionState())));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Флаги предупреждения")),
                   QStringLiteral("%1h, %2").arg(hex2(d.FNWarningFlags())).arg(d.FNWarningFlags()));
    AddDateLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата и время ФН")), d.Date(), d.Time());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФН")), d.SerialNumber());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер последнего ФД")), UIntToStr(d.DocumentNumber()));
}

void TfmFN::btnFNGetSerialClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetSerial());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФН")), d.SerialNumber());
}

void TfmFN::btnFNGetExpirationTimeClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetExpirationTime());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Срок действия ФН")), DateTimeToStr(d.Date()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во оставшихся отчетов о перерегистрации")),
                   QString::number(d.FreeRegistration()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Выполнено отчетов о перерегистрации")),
                   QString::number(d.RegistrationNumber()));
}

void TfmFN::btnFNGetVersionClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetVersion());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Версия ПО ФН")), d.FNSoftVersion());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Тип ПО ФН")), codeText(d.FNSoftType(), FNVersionTypeToStr(d.FNSoftType())));
}

void TfmFN::btnFNGetImplementationClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetImplementation();
    if (d.ResultCode() == 0)
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Исполнение ФН:")), d.FNImplementation());
}

void TfmFN::btnFNGetDocumentSizeClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetDocumentSize();
    if (d.ResultCode() != 0)
        return;
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Размер текущего документа для ОФД, байт")), QString::number(d.DocumentSize()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт")),
                   QString::number(d.NotificationSize()));
}

void TfmFN::btnFNGetOSUSupportStatusClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetOSUSupportStatus();
    if (d.ResultCode() == 0)
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Статус поддержки ОСУ:")), OSUSupportStatusToStr(d.FNOSUSupportStatus()));
}

void TfmFN::btnFNGetFreeMemoryResourceClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetFreeMemoryResource();
    if (d.ResultCode() != 0)
        return;
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Ресурс данных 5 летнего хранения")),
                   UIntToStr(d.FN5YearResource()) + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "документов")));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Ресурс данных 30 дневного хранения")),
                   UIntToStr(d.FN30DayResource()) + QLatin1Char(' ') + GetRes(QT_TRANSLATE_NOOP("Res", "Кб")));
    const int percentage = d.FNMarkingFillPercentage();
    if (percentage >= 0)
        FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Процент заполнения оласти хранения увед. о реализации маркир. товара")),
                       QString::number(percentage) + QStringLiteral(" %"));
}

void TfmFN::btnFNCountersSyncClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    Driver().FNCountersSync();
}

void TfmFN::btnFNBeginOpenSessioinClick() { RunChecked(&Tambrel::TQuorin::FNBeginOpenSession); }

void TfmFN::btnFNOpenSessionClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.OpenSession());
    Check(d.GetShortECRStatus());
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние обновления ключей:")));
    FLines.AddDirect(GetUpdateKeysResult(d.UpdateKeysResultCode(), d.UpdateKeysStatus()));
}

void TfmFN::btnFNBeginCloseSessionClick() { RunChecked(&Tambrel::TQuorin::FNBeginCloseSession); }
void TfmFN::btnFNCloseSessionClick() { RunChecked(&Tambrel::TQuorin::PrintReportWithCleaning); }
void TfmFN::btnBeginCalculationStateReportClick() { RunChecked(&Tambrel::TQuorin::FNBeginCalculationStateReport); }

void TfmFN::btnBuildCalculationStateReportClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNBuildCalculationStateReport());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во неподтвержденных документов")), UIntToStr(d.DocumentCount()));
    AddDateLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата первого неподтвержденного документа")), d.Date(), d.Time());
}

void TfmFN::btnFNResetStateClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.setRequestType(StrToInt(edtRequestType->text()));
    Check(d.FNResetState());
}

void TfmFN::btnFNCancelDocumentClick() { RunChecked(&Tambrel::TQuorin::FNCancelDocument); }

void TfmFN::btnFNGetCurrentSessionParamsClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetCurrentSessionParams());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер смены")), QString::number(d.SessionNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Состояние смены")), QString::number(d.FNSessionState()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер чека")), QString::number(d.ReceiptNumber()));
}

void TfmFN::btnFNBeginCloseFiscalModeClick() { RunChecked(&Tambrel::TQuorin::FNBeginCloseFiscalMode); }

void TfmFN::btnFNCloseFiscalModeClick()
{
    const auto answer = QMessageBox::warning(
        this, GetRes(QT_TRANSLATE_NOOP("Res", "Закрытие фискального режима?")),
        GetRes(QT_TRANSLATE_NOOP("Res", "Вы уверены, что хотите произвести закрытие фискального режима?")) + QLatin1Char('\n')
            + GetRes(QT_TRANSLATE_NOOP("Res", "Данное действие необратимо.")),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNCloseFiscalMode());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
}

void TfmFN::btnFNReadFiscalBarcodeClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.setDocumentNumber(StrToInt(edtDocumentNumber->text()));
    Check(d.FNReadFiscalBarcode());
    Memo->setPlainText(d.BarCode());
}

void TfmFN::btnFNUpdateOKPKeysClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    const QByteArray command = QByteArray::fromHex("FEE1") + OKPKeysGuard();
    QByteArray answer;
    Check(Driver().SendCommand(command, answer));
    if (answer.isEmpty())
        return;
    FLines.AddDirect(GetRes(QT_TRANSLATE_NOOP("Res", "Результат обновления ключей ОКП: ")));
    FLines.AddDirect(OKPAnswerToStr(quint8(answer[0])));
}

void TfmFN::btnSaveAsClick()
{
    if (dlgSave->exec() != QDialog::Accepted || dlgSave->selectedFiles().isEmpty())
        return;
    const QString fileName = dlgSave->selectedFiles().constFirst();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Не удалось записать файл \"%1\": %2")).arg(fileName, file.errorString()));
    QTextStream out(&file);
    out << Memo->toPlainText() << '\n';
    out.flush();
    if (!file.commit())
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Не удалось записать файл \"%1\": %2")).arg(fileName, file.errorString()));
}

// ---- fiscal document search --------------------------------------------------------------------------------

void TfmFN::btnFNFindDocumentClick()
{
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    FLines.Clear();
    TDriver &d = Driver();
    d.setDocumentNumber(StrToInt(edtDocumentNumber->text()));
    Check(d.FNFindDocument());
    const int type = d.DocumentType();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Тип фиск. документа")),
                   QString::number(type) + QStringLiteral(", ") + FNFindDocumentTypeToStr(type));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Получена ли квитанция из ОФД")), BoolToYesNo(d.OFDTicketReceived()));
    AddDocumentData(type);
}

void TfmFN::AddDocumentData(int DocumentType)
{
    switch (DocumentType) {
    case 1: AddDoc1(); break;
    case 2:
    case 5: AddDoc2(); break;
    case 3:
    case 4:
    case 31: AddDoc3(); break;
    case 6: AddDoc6(); break;
    case 11: AddDoc11(); break;
    case 21: AddDoc21(); break;
    default: break;
    }
}

// "Дата", "Номер ФД" and "Фискальный признак": the head of every document block.
void TfmFN::AddDocHeader()
{
    TDriver &d = Driver();
    AddDateLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата")), d.Date(), d.Time());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер ФД")), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Фискальный признак")), UIntToStr(d.FiscalSign()));
}

void TfmFN::AddDoc1()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "ИНН")), d.INN());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "ИНН ОФД")), d.INNOFD());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Рег. номер ККТ")), d.KKTRegistrationNumber());
    AddTaxSystem();
    AddWorkMode();
    AddWorkModeEx();
}

void TfmFN::AddDoc2()
{
    AddDocHeader();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Номер смены")), QString::number(Driver().SessionNumber()));
}

void TfmFN::AddDoc3()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Тип операции")), QString::number(d.OperationType()));
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Сумма операции")), AmountToStr2(d.Summ1()));
}

void TfmFN::AddDoc6()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "ИНН")), d.INN());
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Рег. номер ККТ")), d.KKTRegistrationNumber());
}

void TfmFN::AddDoc11()
{
    TDriver &d = Driver();
    AddDoc1();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Код причины перерегистрации")), QString::number(d.RegistrationReasonCode()));
    AddRegistrationReasonCodeEx();
}

void TfmFN::AddDoc21()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Кол-во неподтвержд. документов")), QString::number(d.DocumentCount()));
    AddDateLine(GetRes(QT_TRANSLATE_NOOP("Res", "Дата 1-го неподтвержд. документа")), d.Date2(), d.Time2());
}

void TfmFN::AddTaxSystem()
{
    const int value = Driver().TaxType();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Код сист. налогообложения")), QString::number(value));
    AddBitLines(value, {GetRes(QT_TRANSLATE_NOOP("Res", "ОСН")), GetRes(QT_TRANSLATE_NOOP("Res", "УСН доход")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "УСН доход минус расход")), GetRes(QT_TRANSLATE_NOOP("Res", "ЕНВД")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "ЕСХН")), GetRes(QT_TRANSLATE_NOOP("Res", "Патент"))});
}

void TfmFN::AddWorkMode()
{
    const int value = Driver().WorkMode();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Режим работы")), QString::number(value));
    AddBitLines(value, {GetRes(QT_TRANSLATE_NOOP("Res", "Шифрование")), GetRes(QT_TRANSLATE_NOOP("Res", "Автономный режим")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Автоматический режим")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Применение в сфере услуг")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Режим БСО")), GetRes(QT_TRANSLATE_NOOP("Res", "Применение в Интернет"))});
}

void TfmFN::AddWorkModeEx()
{
    const int value = Driver().WorkModeEx();
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Расширенные признаки работы ККТ")), QString::number(value));
    AddBitLines(value, {GetRes(QT_TRANSLATE_NOOP("Res", "Продажа подакцизного товара")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Признак проведения азартных игр")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Признак проведения лотереи")),
                        GetRes(QT_TRANSLATE_NOOP("Res", "Признак установки принтера в автомате"))});
}

void TfmFN::AddCodeExLine(const QString &Text, int Bit)
{
    if (TestBit(quint32(Driver().RegistrationReasonCodeEx()), Bit))
        FLines.AddLineWidth(QStringLiteral("  ") + Text, BoolToYesNo(true), 40);
}

void TfmFN::AddRegistrationReasonCodeEx()
{
    FLines.AddLine(GetRes(QT_TRANSLATE_NOOP("Res", "Код причины изменения сведений о ККТ")),
                   UIntToStr(Driver().RegistrationReasonCodeEx()));
    const std::pair<int, QString> rows[] = {
        {0, GetRes(QT_TRANSLATE_NOOP("Res", "Замена фискального накопителя"))},
        {1, GetRes(QT_TRANSLATE_NOOP("Res", "Замена оператора фискальных данных"))},
        {2, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение наименования пользователя контрольно-кассовой техники"))},
        {3, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники"))},
        {4, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из автономного режима в режим передачи данных"))},
        {5, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима передачи данных в автономный режим"))},
        {6, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение версии модели ККТ"))},
        {7, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов"))},
        {8, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ"))},
        {9, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)"))},
        {10, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим"))},
        {11, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО"))},
        {12, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО"))},
        {13, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО"))},
        {14, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)"))},
        {15, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента"))},
        {16, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента"))},
        {17, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр"))},
        {18, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр"))},
        {19, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей"))},
        {20, GetRes(QT_TRANSLATE_NOOP("Res", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей"))},
        {21, GetRes(QT_TRANSLATE_NOOP("Res", "Изменение версии ФФД"))},
        {31, GetRes(QT_TRANSLATE_NOOP("Res", "Иные причины"))},
    };
    for (const auto &[bit, text] : rows)
        AddCodeExLine(text, bit);
}

} // namespace tessarin
