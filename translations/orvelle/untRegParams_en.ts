<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::untRegParams</name>
    <message>
        <source> [ОСН]</source>
        <translation> [General]</translation>
    </message>
    <message>
        <source> [УСН доход]</source>
        <translation> [Simplified, income]</translation>
    </message>
    <message>
        <source> [УСН доход минус расход]</source>
        <translation> [Simplified, income minus expenses]</translation>
    </message>
    <message>
        <source> [ЕНВД]</source>
        <translation> [Imputed income]</translation>
    </message>
    <message>
        <source> [ЕСХН]</source>
        <translation> [Agricultural tax]</translation>
    </message>
    <message>
        <source> [ПСН]</source>
        <translation> [Patent]</translation>
    </message>
    <message>
        <source> [Шифрование]</source>
        <translation> [Encryption]</translation>
    </message>
    <message>
        <source> [Автономный режим]</source>
        <translation> [Autonomous mode]</translation>
    </message>
    <message>
        <source> [Автоматический режим]</source>
        <translation> [Automatic mode]</translation>
    </message>
    <message>
        <source> [Примен. в сф. услуг]</source>
        <translation> [Services]</translation>
    </message>
    <message>
        <source> [Режим БСО]</source>
        <translation> [Strict report forms]</translation>
    </message>
    <message>
        <source> [Примен. в Интернет]</source>
        <translation> [Internet settlements]</translation>
    </message>
    <message>
        <source> [ККТ в общественном питании]</source>
        <translation> [Catering]</translation>
    </message>
    <message>
        <source> [Оптовая торговля с организациями и ИП]</source>
        <translation> [Wholesale to organisations and sole traders]</translation>
    </message>
    <message>
        <source> [Продажа подакцизного товара]</source>
        <translation> [Excise goods]</translation>
    </message>
    <message>
        <source> [Проведение азартных игр]</source>
        <translation> [Gambling]</translation>
    </message>
    <message>
        <source> [Проведение лотереи]</source>
        <translation> [Lottery]</translation>
    </message>
    <message>
        <source> [Установка принтера в автомате]</source>
        <translation> [Printer inside a vending machine]</translation>
    </message>
    <message>
        <source> [Торговля маркированными товарами]</source>
        <translation> [Marked goods]</translation>
    </message>
    <message>
        <source> [Ломбардная деятельность]</source>
        <translation> [Pawnshop]</translation>
    </message>
    <message>
        <source> [Страховая деятельность]</source>
        <translation> [Insurance]</translation>
    </message>
    <message>
        <source> [ККТ с торговым автоматом]</source>
        <translation> [Vending machine]</translation>
    </message>
    <message>
        <source> [Банк. плат. агент]</source>
        <translation> [Bank payment agent]</translation>
    </message>
    <message>
        <source> [Банк. плат. субагент]</source>
        <translation> [Bank payment subagent]</translation>
    </message>
    <message>
        <source> [Плат. агент]</source>
        <translation> [Payment agent]</translation>
    </message>
    <message>
        <source> [Плат. субагент]</source>
        <translation> [Payment subagent]</translation>
    </message>
    <message>
        <source> [Поверенный]</source>
        <translation> [Attorney]</translation>
    </message>
    <message>
        <source> [Комиссионер]</source>
        <translation> [Commission agent]</translation>
    </message>
    <message>
        <source> [Агент]</source>
        <translation> [Agent]</translation>
    </message>
    <message>
        <source>Замена фискального накопителя</source>
        <translation>Replacement of the fiscal storage</translation>
    </message>
    <message>
        <source>Замена оператора фискальных данных</source>
        <translation>Change of the fiscal data operator</translation>
    </message>
    <message>
        <source>Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>Change of the name of the cash register user</translation>
    </message>
    <message>
        <source>Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>Change of the address and (or) place of installation (use) of the cash register</translation>
    </message>
    <message>
        <source>Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>Switch from autonomous mode to data transmission mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>Switch from data transmission mode to autonomous mode</translation>
    </message>
    <message>
        <source>Изменение версии модели ККТ</source>
        <translation>Change of the register model version</translation>
    </message>
    <message>
        <source>Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>Change of the list of tax systems used for settlements</translation>
    </message>
    <message>
        <source>Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>Change of the number of the automatic settlement device the register is part of</translation>
    </message>
    <message>
        <source>Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>Switch from automatic mode to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <source>Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>Switch from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>Switch from a mode without strict report forms to a mode with strict report forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>Switch from a mode with strict report forms to a mode without strict report forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>Switch from internet settlements (receipts and strict report forms need not be printed) to a mode that prints receipts and strict report forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>Switch from a mode that prints receipts and strict report forms to internet settlements (they need not be printed)</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switch from a mode allowing payment agent (subagent) or bank payment agent services to a mode not allowing them</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switch from a mode not allowing payment agent (subagent) or bank payment agent services to a mode allowing them</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switch from a mode allowing the register to take bets and pay out winnings in gambling to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switch from a mode not allowing the register to take bets and pay out winnings in gambling to a mode allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switch from a mode allowing the register to sell lottery tickets, take lottery bets and pay out lottery winnings to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switch from a mode not allowing the register to sell lottery tickets, take lottery bets and pay out lottery winnings to a mode allowing it</translation>
    </message>
    <message>
        <source>Изменение версии ФФД</source>
        <translation>Change of the FFD version</translation>
    </message>
    <message>
        <source>Иные причины</source>
        <translation>Other reasons</translation>
    </message>
    <message>
        <source>Расширенные коды причин изменения сведений о ККТ:</source>
        <translation>Extended reason codes for changes of the register data:</translation>
    </message>
    <message>
        <source>ОТЧЕТ О РЕГИСТРАЦИИ</source>
        <translation>REGISTRATION REPORT</translation>
    </message>
    <message>
        <source>Дата, Время:</source>
        <translation>Date, time:</translation>
    </message>
    <message>
        <source>Номер ФД:</source>
        <translation>Document No.:</translation>
    </message>
    <message>
        <source>ФПД:</source>
        <translation>Fiscal sign:</translation>
    </message>
    <message>
        <source>РНМ ККТ:</source>
        <translation>Registration No.:</translation>
    </message>
    <message>
        <source>ЗН ККТ:</source>
        <translation>Register S/N:</translation>
    </message>
    <message>
        <source>ЗН ФН:</source>
        <translation>FN S/N:</translation>
    </message>
    <message>
        <source>Пользователь:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>ИНН пользователя:</source>
        <translation>User INN:</translation>
    </message>
    <message>
        <source>Кассир:</source>
        <translation>Cashier:</translation>
    </message>
    <message>
        <source>ИНН кассира:</source>
        <translation>Cashier INN:</translation>
    </message>
    <message>
        <source>Адрес расчета:</source>
        <translation>Settlement address:</translation>
    </message>
    <message>
        <source>Место расчета:</source>
        <translation>Settlement place:</translation>
    </message>
    <message>
        <source>E-mail отправит.:</source>
        <translation>Sender e-mail:</translation>
    </message>
    <message>
        <source>Сайт налог. органа:</source>
        <translation>Tax authority site:</translation>
    </message>
    <message>
        <source>Версия ФФД:</source>
        <translation>FFD version:</translation>
    </message>
    <message>
        <source>Причина перерегистр.:</source>
        <translation>Re-reg. reason:</translation>
    </message>
    <message>
        <source>Имя ОФД:</source>
        <translation>OFD name:</translation>
    </message>
    <message>
        <source>ИНН ОФД:</source>
        <translation>OFD INN:</translation>
    </message>
    <message>
        <source>Сайт ОФД:</source>
        <translation>OFD site:</translation>
    </message>
    <message>
        <source>Сервер ОФД:</source>
        <translation>OFD server:</translation>
    </message>
    <message>
        <source>Порт ОФД:</source>
        <translation>OFD port:</translation>
    </message>
    <message>
        <source>Сервер КМ:</source>
        <translation>Marking server:</translation>
    </message>
    <message>
        <source>Порт КМ:</source>
        <translation>Marking port:</translation>
    </message>
    <message>
        <source>Системы налогообложения</source>
        <translation>Tax systems</translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation>Work modes</translation>
    </message>
    <message>
        <source> Номер автомата</source>
        <translation> Vending machine number</translation>
    </message>
    <message>
        <source>Признак агента</source>
        <translation>Agent sign</translation>
    </message>
    <message>
        <source> Нет</source>
        <translation> None</translation>
    </message>
</context>
</TS>
