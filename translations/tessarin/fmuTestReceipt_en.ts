<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTestReceipt</name>
    <message>
        <source>Тестовый чек</source>
        <translation>Test receipt</translation>
    </message>
    <message>
        <source>Количество продаж:</source>
        <translation>Number of sales:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>%1 № %2</source>
        <translation>%1 No. %2</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>%1 № %2, %3 %4</source>
        <translation>%1 No. %2, %3 %4</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>line</translation>
    </message>
</context>
</TS>
