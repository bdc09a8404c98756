<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation>Key update state:</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Number of unconfirmed documents</translation>
    </message>
    <message>
        <source>Дата первого неподтвержденного документа</source>
        <translation>Date of the first unconfirmed document</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmReports</name>
    <message>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Снять отчёт по отделам</source>
        <translation>Department report</translation>
    </message>
    <message>
        <source>Закрыть смену</source>
        <translation>Close shift</translation>
    </message>
    <message>
        <source>Снять отчет по налогам</source>
        <translation>Tax report</translation>
    </message>
    <message>
        <source>Печать операционных регистров</source>
        <translation>Print operation registers</translation>
    </message>
    <message>
        <source>Снять отчёт без гашения</source>
        <translation>X report</translation>
    </message>
    <message>
        <source>Снять отчёт с гашением в буфер</source>
        <translation>Z report into the buffer</translation>
    </message>
    <message>
        <source>Распечатать отчёт с гашением из буфера</source>
        <translation>Print Z report from the buffer</translation>
    </message>
    <message>
        <source>Снять отчёт по кассирам</source>
        <translation>Cashier report</translation>
    </message>
    <message>
        <source>Снять отчёт почасовой</source>
        <translation>Hourly report</translation>
    </message>
    <message>
        <source>Снять отчёт по товарам</source>
        <translation>Ware report</translation>
    </message>
    <message>
        <source>Открыть смену</source>
        <translation>Open shift</translation>
    </message>
    <message>
        <source>Отчет о состоянии расчетов</source>
        <translation>Settlement state report</translation>
    </message>
</context>
</TS>
