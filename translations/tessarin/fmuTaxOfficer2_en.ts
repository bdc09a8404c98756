<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTaxOfficer2</name>
    <message>
        <source>НИ 2</source>
        <translation>Tax inspector 2</translation>
    </message>
    <message>
        <source>Запрос короткого отчета по диапазону смен</source>
        <translation>Short report by shift range</translation>
    </message>
    <message>
        <source>Запрос короткого отчета по диапазону дат</source>
        <translation>Short report by date range</translation>
    </message>
    <message>
        <source>Чтение параметров активизации ЭКЛЗ</source>
        <translation>Read EKLZ activation parameters</translation>
    </message>
    <message>
        <source>Начальная дата:</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>Конечная дата:</source>
        <translation>Last date:</translation>
    </message>
    <message>
        <source>Начальная смена:</source>
        <translation>First shift:</translation>
    </message>
    <message>
        <source>Конечная смена:</source>
        <translation>Last shift:</translation>
    </message>
    <message>
        <source>№ активизации:</source>
        <translation>Activation No.:</translation>
    </message>
    <message>
        <source>Продажа:</source>
        <translation>Sale:</translation>
    </message>
    <message>
        <source>Покупка:</source>
        <translation>Purchase:</translation>
    </message>
    <message>
        <source>Возврат продаж:</source>
        <translation>Sale returns:</translation>
    </message>
    <message>
        <source>Возврат покупок:</source>
        <translation>Purchase returns:</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Регистр. номер:</source>
        <translation>Registration number:</translation>
    </message>
</context>
</TS>
