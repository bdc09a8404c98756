<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmDump</name>
    <message>
        <source>Дамп</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сравнить с эталоном</source>
        <translation>Compare with reference</translation>
    </message>
    <message>
        <source>Выбрать эталонный файл</source>
        <translation>Choose the reference file</translation>
    </message>
    <message>
        <source>Прошивка совпадает с эталонной.</source>
        <translation>The firmware matches the reference.</translation>
    </message>
    <message>
        <source>Прошивка не совпадает с эталонной.</source>
        <translation>The firmware does not match the reference.</translation>
    </message>
    <message>
        <source>Сохранить неполный дамп?</source>
        <translation>Save the incomplete dump?</translation>
    </message>
</context>
</TS>
