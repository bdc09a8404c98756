<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmRegParamsJ4</name>
    <message>
        <source>Параметры регистрации (J4)</source>
        <translation>Registration parameters (J4)</translation>
    </message>
    <message>
        <source>Причина перерегистрации:</source>
        <translation>Re-registration reason:</translation>
    </message>
    <message>
        <source>Замена ОФД</source>
        <translation>OFD change</translation>
    </message>
    <message>
        <source>Изменение реквизитов</source>
        <translation>Change of details</translation>
    </message>
    <message>
        <source>Изменение настроек ККТ</source>
        <translation>Change of register settings</translation>
    </message>
    <message>
        <source>Нажмите &quot;Далее&quot;</source>
        <translation>Press &quot;Next&quot;</translation>
    </message>
    <message>
        <source>ФИО кассира:</source>
        <translation>Cashier&apos;s full name:</translation>
    </message>
    <message>
        <source>Должность кассира:</source>
        <translation>Cashier&apos;s position:</translation>
    </message>
    <message>
        <source>ИНН кассира:</source>
        <translation>Cashier INN:</translation>
    </message>
    <message>
        <source>Сайт ФНС:</source>
        <translation>Tax service site:</translation>
    </message>
    <message>
        <source>Адрес отправителя:</source>
        <translation>Sender address:</translation>
    </message>
    <message>
        <source>Версия ФФД:</source>
        <translation>FFD version:</translation>
    </message>
    <message>
        <source>Введите ФИО кассира!</source>
        <translation>Enter the cashier&apos;s full name!</translation>
    </message>
    <message>
        <source>Введите должность кассира!</source>
        <translation>Enter the cashier&apos;s position!</translation>
    </message>
    <message>
        <source>Некорректный ИНН кассира!</source>
        <translation>Invalid cashier INN!</translation>
    </message>
    <message>
        <source>Сервер КМ:</source>
        <translation>Marking-code server:</translation>
    </message>
    <message>
        <source>Порт сервера КМ:</source>
        <translation>Marking-code server port:</translation>
    </message>
    <message>
        <source>Расширенн. коды причин изменения сведений о ККТ:</source>
        <translation>Extended reason codes of register data changes:</translation>
    </message>
    <message>
        <source>Выбрать коды...</source>
        <translation>Choose codes...</translation>
    </message>
    <message>
        <source>Сервер KM</source>
        <translation>Marking-code server</translation>
    </message>
    <message>
        <source>Порт сервера KM</source>
        <translation>Marking-code server port</translation>
    </message>
    <message>
        <source>Должность и ФИО кассира вместе слишком длинные: %1</source>
        <translation>The cashier&apos;s position and name together are too long: %1</translation>
    </message>
</context>
</TS>
