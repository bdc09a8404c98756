<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmDateTime</name>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Установить дату</source>
        <translation>Set date</translation>
    </message>
    <message>
        <source>Подтвердить дату</source>
        <translation>Confirm date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Текущее время</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Установить время</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>Текущие дата и время</source>
        <translation>Current date and time</translation>
    </message>
    <message>
        <source>Установить текущие дату и время</source>
        <translation>Set current date and time</translation>
    </message>
</context>
</TS>
