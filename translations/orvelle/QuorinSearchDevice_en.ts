<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TQuorinSearchDevice</name>
    <message>
        <location filename="../../wizard/QuorinSearchDevice.cpp" line="+123"/>
        <source>Поиск отменен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Поиск: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Не найдено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
