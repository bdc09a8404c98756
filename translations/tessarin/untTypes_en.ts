<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <location filename="../../shell/untTypes.cpp" line="+9"/>
        <source>[да]</source>
        <translation>[yes]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[нет]</source>
        <translation>[no]</translation>
    </message>
</context>
</TS>
