<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TQuorinSearchDevice</name>
    <message>
        <source>Поиск отменен</source>
        <translation>Search cancelled</translation>
    </message>
    <message>
        <source>Поиск: </source>
        <translation>Searching: </translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>%1, COM%2, %3, ЗН: %4</source>
        <translation>%1, COM%2, %3, S/N: %4</translation>
    </message>
</context>
</TS>
