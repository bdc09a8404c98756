<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TExPaymentsForm</name>
    <message>
        <source>Доп. типы оплаты</source>
        <translation>Add. payment types</translation>
    </message>
    <message>
        <source>Сумма %1:</source>
        <translation>Sum %1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
