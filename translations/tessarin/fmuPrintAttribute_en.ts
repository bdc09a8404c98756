<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintAttribute</name>
    <message>
        <source>Реквизиты</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Печать реквизита</source>
        <translation>Print attribute</translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation>Print all attributes</translation>
    </message>
    <message>
        <source>Номер реквизита, 0..255:</source>
        <translation>Attribute number, 0..255:</translation>
    </message>
    <message>
        <source>Значение реквизита:</source>
        <translation>Attribute value:</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
