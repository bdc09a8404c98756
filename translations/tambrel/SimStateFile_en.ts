<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::StateFile</name>
    <message>
        <source>нет значения нужного типа</source>
        <translation>no value of the right type</translation>
    </message>
    <message>
        <source>значение вне допустимого</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>не документ JSON (%1, позиция %2)</source>
        <translation>not a JSON document (%1, position %2)</translation>
    </message>
    <message>
        <source>не документ JSON с объектом</source>
        <translation>not a JSON document holding an object</translation>
    </message>
    <message>
        <source>не файл состояния ККТ</source>
        <translation>not a register state file</translation>
    </message>
    <message>
        <source>версия формата не поддерживается</source>
        <translation>format version not supported</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>file larger than %1 bytes</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
</context>
</TS>
