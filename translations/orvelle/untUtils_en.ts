<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::untUtils</name>
    <message>
        <source>Замена ФН</source>
        <translation>FN replacement</translation>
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
        <source>ФФД 1.0 beta</source>
        <translation>FFD 1.0 beta</translation>
    </message>
    <message>
        <source>ФФД 1.0 new</source>
        <translation>FFD 1.0 new</translation>
    </message>
    <message>
        <source>ФФД 1.05</source>
        <translation>FFD 1.05</translation>
    </message>
    <message>
        <source>ФФД 1.1</source>
        <translation>FFD 1.1</translation>
    </message>
    <message>
        <source>ФФД 1.2</source>
        <translation>FFD 1.2</translation>
    </message>
</context>
</TS>
