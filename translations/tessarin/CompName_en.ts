<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <location filename="../../shell/CompName.cpp" line="+158"/>
        <source>Обзор компьютеров</source>
        <translation>Browse for Computer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
