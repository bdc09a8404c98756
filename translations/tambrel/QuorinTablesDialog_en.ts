<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::TQuorinTablesDialog</name>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ряд:</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>Чтение таблицы %1: (%2) %3</source>
        <translation>Reading table %1: (%2) %3</translation>
    </message>
    <message>
        <source>Чтение поля %1: (%2) %3</source>
        <translation>Reading field %1: (%2) %3</translation>
    </message>
    <message>
        <source>Поле %1: значение &quot;%2&quot; не целое число</source>
        <translation>Field %1: the value &quot;%2&quot; is not an integer</translation>
    </message>
    <message>
        <source>Запись поля %1: (%2) %3</source>
        <translation>Writing field %1: (%2) %3</translation>
    </message>
    <message>
        <source>Строка, размер %1</source>
        <translation>String, size %1</translation>
    </message>
    <message>
        <source>Число, размер %1, %2..%3</source>
        <translation>Number, size %1, %2..%3</translation>
    </message>
</context>
</TS>
