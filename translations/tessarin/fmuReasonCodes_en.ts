<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TfmReasonCodes</name>
    <message>
        <source>Замена фискального накопителя</source>
        <translation>Fiscal storage replacement</translation>
    </message>
    <message>
        <source>Замена оператора фискальных данных</source>
        <translation>Fiscal data operator change</translation>
    </message>
    <message>
        <source>Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>Change of the cash register user&apos;s name</translation>
    </message>
    <message>
        <source>Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>Change of the address and (or) place of installation (use) of the cash register</translation>
    </message>
    <message>
        <source>Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>Switching the register from offline mode to data transfer mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>Switching the register from data transfer mode to offline mode</translation>
    </message>
    <message>
        <source>Изменение версии модели ККТ</source>
        <translation>Register model version change</translation>
    </message>
    <message>
        <source>Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>Change of the list of taxation systems used in settlements</translation>
    </message>
    <message>
        <source>Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>Change of the number of the automatic settlement device in which the register is used</translation>
    </message>
    <message>
        <source>Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>Switching the register from automatic mode to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <source>Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>Switching the register from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>Switching the register from a mode without strict reporting forms to a mode with strict reporting forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>Switching the register from a mode with strict reporting forms to a mode without them</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>Switching the register from Internet settlement mode (receipts and strict reporting forms need not be printed) to a mode that prints receipts and strict reporting forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>Switching the register from a mode that prints receipts and strict reporting forms to Internet settlement mode (they need not be printed)</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode with paying agent (subagent) or bank paying agent services to a mode without these services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode without paying agent (subagent) or bank paying agent services to a mode with these services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode allowing its use for gambling bets and win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode not allowing its use for gambling bets and win payouts to a mode allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode not allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode allowing it</translation>
    </message>
    <message>
        <source>Изменение версии ФФД</source>
        <translation>FFD version change</translation>
    </message>
    <message>
        <source>Иные причины</source>
        <translation>Other reasons</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmReasonCodes</name>
    <message>
        <source>Коды причин изменения сведений о ККТ</source>
        <translation>Reasons for changing the register data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
