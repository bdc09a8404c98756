<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmUserParams</name>
    <message>
        <source>Настройки места установки ККТ</source>
        <translation>The register&apos;s place of installation</translation>
    </message>
    <message>
        <source>* Если нет необходимости передавать ИНН кассира, поле можно оставить пустым</source>
        <translation>* Leave this field empty when the cashier&apos;s INN need not be sent</translation>
    </message>
    <message>
        <source>Наименование организации:</source>
        <translation>Organisation name:</translation>
    </message>
    <message>
        <source>Имя оператора:</source>
        <translation>Operator name:</translation>
    </message>
    <message>
        <source>Адрес расчетов:</source>
        <translation>Settlement address:</translation>
    </message>
    <message>
        <source>Место расчетов:</source>
        <translation>Settlement place:</translation>
    </message>
    <message>
        <source>E-mail отправителя:</source>
        <translation>Sender e-mail:</translation>
    </message>
    <message>
        <source>ИНН кассира*:</source>
        <translation>Cashier&apos;s INN*:</translation>
    </message>
    <message>
        <source>Наименование организации</source>
        <translation>Organisation name</translation>
    </message>
    <message>
        <source>Имя оператора</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Адрес организации</source>
        <translation>Organisation address</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Не введено место расчета<byte value="xd"/>
Продолжить?<byte value="xd"/>
</source>
        <translation>No settlement place was entered<byte value="xd"/>
Continue?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Место расчетов</source>
        <translation>Settlement place</translation>
    </message>
    <message>
        <source>E-mail отправителя</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>Введен некорректный E-mail отправителя</source>
        <translation>The sender e-mail is invalid</translation>
    </message>
    <message>
        <source>Введен невалидный &quot;ИНН кассира&quot; !</source>
        <translation>The &quot;Cashier&apos;s INN&quot; is invalid!</translation>
    </message>
</context>
</TS>
