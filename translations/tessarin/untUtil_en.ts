<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <location filename="../../shell/untUtil.cpp" line="+212"/>
        <source>Некорректное значение в поле</source>
        <translation>Invalid value in field</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+5"/>
        <source>не задан</source>
        <translation>not set</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>не введен</source>
        <translation>not entered</translation>
    </message>
</context>
</TS>
