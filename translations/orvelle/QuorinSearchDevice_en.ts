<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TQuorinSearchDevice</name>
    <message>
        <source>Поиск отменен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
