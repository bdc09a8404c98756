<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmDB</name>
    <message>
        <source>БД чеков</source>
        <translation>Receipt database</translation>
    </message>
    <message>
        <source>Найти документ</source>
        <translation>Find document</translation>
    </message>
    <message>
        <source>Найти и распечатать документ</source>
        <translation>Find and print document</translation>
    </message>
    <message>
        <source>ЗН ФН*:</source>
        <translation>FN serial No.*:</translation>
    </message>
    <message>
        <source>Путь к файлам БД*:</source>
        <translation>Database folder*:</translation>
    </message>
    <message>
        <source>Номер ФД:</source>
        <translation>Document number:</translation>
    </message>
    <message>
        <source>ФП документа:</source>
        <translation>Fiscal sign:</translation>
    </message>
    <message>
        <source>Дата и время ФД:</source>
        <translation>Document date and time:</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>Сумма чека:</source>
        <translation>Receipt total:</translation>
    </message>
    <message>
        <source>Текст документа:</source>
        <translation>Document text:</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmDBBase</name>
    <message>
        <source>* Поля можно не заполнять: тогда заводской номер ФН берется из подключенной ККТ, а путь к файлам - из настроек драйвера.</source>
        <translation>* These fields may stay empty: the FN serial number is then taken from the connected register and the folder from the driver&apos;s settings.</translation>
    </message>
</context>
</TS>
