#include "J4RegParams.h"

#include "BinUtils.h"
#include "J4File.h"
#include "untRegParams.h"

namespace orvelle {

namespace {

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString TaxCode(quint8 taxSystem)
{
    for (int bit = 0; bit <= 5; ++bit)
        if (tessarin::TestBit(taxSystem, bit))
            return QString::number(bit);
    return {};
}

} // namespace

QStringList J4RegReportLines(const TRegParams &p)
{
    using tessarin::TestBit;
    QStringList l;
    l << QStringLiteral("Отчёт о регистрации") << QString(36, QLatin1Char('='))
      << QStringLiteral("наименование пользователя: ") + p.User
      << QStringLiteral("адрес: ") + p.Address
      << QStringLiteral("ИНН пользователя: ") + p.INN
      << QStringLiteral("рег. номер ККТ: ") + p.RNM
      << QStringLiteral("зав. номер ККТ: ") + p.KKTSerial
      << QStringLiteral("системы налогообложения: ") + TaxCode(p.TaxSystem)
      << QStringLiteral("признак лотереи: ") + Flag(p.LotterySign)
      << QStringLiteral("признак проведения игр: ") + Flag(p.GameSign)
      << QStringLiteral("признак банковского агента: ") + Flag(TestBit(p.Agent, 0))
      << QStringLiteral("признак банковского субагента: ") + Flag(TestBit(p.Agent, 1))
      << QStringLiteral("признак платежного агента: ") + Flag(TestBit(p.Agent, 2))
      << QStringLiteral("признак платежного субагента: ") + Flag(TestBit(p.Agent, 3))
      << QStringLiteral("признак развозной торговли: ") + Flag(p.DeliveryTradeSign)
      << QStringLiteral("признак платежный терминал: ") + Flag(p.PayTerminalSign)
      << QStringLiteral("признак продажи подакцизных товаров: ") + Flag(p.ExciseSign)
      << QStringLiteral("Тип документа: ") + QString::number(p.DocType)
      << QStringLiteral("автономный режим: ") + Flag(TestBit(p.WorkMode, 1))
      << QStringLiteral("признак услуги: ") + Flag(TestBit(p.WorkMode, 3))
      << QStringLiteral("признак шифрования: ") + Flag(TestBit(p.WorkMode, 0))
      << QStringLiteral("признак расчетов в интернете: ") + Flag(TestBit(p.WorkMode, 5))
      << QStringLiteral("автоматический режим: ") + Flag(TestBit(p.WorkMode, 2))
      << QStringLiteral("номер автомата: ") + p.AutomatNumber
      << QStringLiteral("ИНН ОФД: ") + p.OFDINN;
    if (p.NewFN || !p.FirstTime)
        l << QStringLiteral("Код причины перерегистрации: ") + QString::number(p.ReasonCode);
    // The tax office's site and the sender's e-mail are the ones the registration wrote into the register.
    l << QStringLiteral("признак установки принтера в автомате: ") + Flag(p.PrinterInAutomat)
      << QStringLiteral("признак АС БСО: ") + Flag(TestBit(p.WorkMode, 4))
      << QStringLiteral("место расчетов: ") + p.PayPlace
      << QStringLiteral("адрес сайта ФНС: ") + p.TaxOfficeURL
      << QStringLiteral("адрес электронной почты отправителя чека: ") + p.SenderEmail
      << QStringLiteral("наименование ОФД: ") + p.OFDName
      << QStringLiteral("версия ККТ: ") + p.VersionKKT
      << QStringLiteral("версия ФФД ККТ: ") + QString::number(p.FFD)
      << QStringLiteral("версия ФФД: ") + QString::number(p.FFD)
      << QStringLiteral("зав. номер ФН: ") + p.FNSerial
      << QStringLiteral("дата, время: ") + J4DateTimeText(p.DateTime)
      << QStringLiteral("порядковый номер ФД: ") + QString::number(p.DocNumber)
      << QStringLiteral("ФП документа: ") + p.FiscalSign
      << QStringLiteral("кассир: ") + p.Cashier;
    return l;
}

void TRegParams::SaveJ4Report(const QString &fileName) const
{
    SaveAnsiLines(fileName, J4RegReportLines(*this));
}

void TRegParams::LoadFromJ4File(const QString &fileName)
{
    const QStringList l = LoadTextLines(fileName);
    auto flag = [&l](const char *key) { return GetAttrBool(l, QString::fromUtf8(key)); };
    auto text = [&l](const char *key) { return GetAttr(l, QString::fromUtf8(key)); };
    auto setIf = [](quint8 &field, int bit, bool value) {
        if (value)
            tessarin::SetBit(field, bit);
    };

    User = text("наименование пользователя");
    Address = text("Адрес");
    INN = text("ИНН пользователя");
    RNM = text("рег. номер ККТ");
    TaxSystem = TaxSystemBit(GetAttrInt(l, QStringLiteral("системы налогообложения")));
    Agent = 0;
    setIf(Agent, 0, flag("Признак банковского агента"));
    setIf(Agent, 1, flag("Признак банковского субагента"));
    setIf(Agent, 2, flag("признак платежного агента"));
    setIf(Agent, 3, flag("Признак платежного субагента"));
    WorkMode = 0;
    setIf(WorkMode, 1, flag("автономный режим"));
    setIf(WorkMode, 4, flag("признак АС БСО"));
    setIf(WorkMode, 0, flag("признак шифрования"));
    setIf(WorkMode, 2, flag("автоматический режим"));
    setIf(WorkMode, 3, flag("признак услуги"));
    setIf(WorkMode, 5, flag("признак расчетов в интернете"));
    LotterySign = flag("признак лотереи");
    DeliveryTradeSign = flag("признак развозной торговли");
    ExciseSign = flag("признак продажи подакцизных товаров");
    GameSign = flag("признак проведения игр");
    PayTerminalSign = flag("признак платежный терминал");
    PrinterInAutomat = flag("признак установки принтера в автомате");
    PayPlace = text("место расчетов");
    OFDName = text("наименование ОФД");
    OFDINN = text("ИНН ОФД");
    OFDServer = text("Сервер ОФД");
    OFDPort = GetAttrInt(l, QStringLiteral("Порт"), 1, 65535); // a TCP port
}

} // namespace orvelle
