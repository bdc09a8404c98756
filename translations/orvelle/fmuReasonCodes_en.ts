<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmReasonCodes</name>
    <message>
        <source>1. Замена фискального накопителя</source>
        <translation>1. Replacement of the fiscal storage</translation>
    </message>
    <message>
        <source>2. Замена оператора фискальных данных</source>
        <translation>2. Change of the fiscal data operator</translation>
    </message>
    <message>
        <source>3. Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>3. Change of the register user&apos;s name</translation>
    </message>
    <message>
        <source>4. Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>4. Change of the register&apos;s address and (or) place of installation (use)</translation>
    </message>
    <message>
        <source>5. Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>5. Register moved from autonomous mode to data transfer mode</translation>
    </message>
    <message>
        <source>6. Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>6. Register moved from data transfer mode to autonomous mode</translation>
    </message>
    <message>
        <source>7. Изменение версии модели ККТ</source>
        <translation>7. Change of the register&apos;s model version</translation>
    </message>
    <message>
        <source>8. Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>8. Change of the tax systems used in settlements</translation>
    </message>
    <message>
        <source>9. Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>9. Change of the number of the automatic settlement device the register is part of</translation>
    </message>
    <message>
        <source>10. Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>10. Register moved from automatic to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <source>11. Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>11. Register moved from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <source>12. Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>12. Register moved from a mode without strict-report forms (BSO) to a mode with BSO</translation>
    </message>
    <message>
        <source>13. Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>13. Register moved from a mode with strict-report forms (BSO) to a mode without BSO</translation>
    </message>
    <message>
        <source>14. Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>14. Register moved from internet settlements (receipts and BSO need not be printed) to a mode that prints receipts and BSO</translation>
    </message>
    <message>
        <source>15. Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>15. Register moved from a mode that prints receipts and BSO to internet settlements (receipts and BSO need not be printed)</translation>
    </message>
    <message>
        <source>16. Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>16. Register moved from a mode with payment agent (subagent) or bank payment agent services to a mode without them</translation>
    </message>
    <message>
        <source>17. Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>17. Register moved from a mode without payment agent (subagent) or bank payment agent services to a mode with them</translation>
    </message>
    <message>
        <source>18. Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>18. Register moved from a mode used for gambling bets and winnings to a mode not used for them</translation>
    </message>
    <message>
        <source>19. Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>19. Register moved from a mode not used for gambling bets and winnings to a mode used for them</translation>
    </message>
    <message>
        <source>20. Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>20. Register moved from a mode used for lottery tickets, lottery bets and winnings to a mode not used for them</translation>
    </message>
    <message>
        <source>21. Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>21. Register moved from a mode not used for lottery tickets, lottery bets and winnings to a mode used for them</translation>
    </message>
    <message>
        <source>22. Изменение версии ФФД</source>
        <translation>22. Change of the FFD version</translation>
    </message>
    <message>
        <source>32. Иные причины</source>
        <translation>32. Other reasons</translation>
    </message>
    <message>
        <source>Коды причин изменения сведений о ККТ</source>
        <translation>Reason codes for changes of the register&apos;s data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&apos;%1&apos; - недопустимое целое значение</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Расширенные коды причин изменения сведений о ККТ - 32-битная маска: значение %1 слишком велико</source>
        <translation>The extended reason codes are a 32-bit mask: the value %1 is too large</translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>
Не выбрана ни один из расширенных кодов<byte value="xd"/>
причин изменения сведений о ККТ.<byte value="xd"/>
Если причины нет в списке, укажите &quot;32. Иные причины&quot;</source>
        <translation>Attention!<byte value="xd"/>
No extended reason code<byte value="xd"/>
of register data changes is chosen.<byte value="xd"/>
If the reason is not listed, choose &quot;32. Other reasons&quot;</translation>
    </message>
</context>
</TS>
