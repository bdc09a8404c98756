<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Укажите имя компьютера</source>
        <translation>Choose the computer name</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmLogicDevice</name>
    <message>
        <source>ЛУ</source>
        <translation>LD</translation>
    </message>
    <message>
        <source>Добавить ЛУ</source>
        <translation>Add LD</translation>
    </message>
    <message>
        <source>Удалить ЛУ</source>
        <translation>Delete LD</translation>
    </message>
    <message>
        <source>Установить параметры ЛУ</source>
        <translation>Set LD parameters</translation>
    </message>
    <message>
        <source>Получить параметры ЛУ</source>
        <translation>Get LD parameters</translation>
    </message>
    <message>
        <source>Установить активное ЛУ</source>
        <translation>Set active LD</translation>
    </message>
    <message>
        <source>Получить активное ЛУ</source>
        <translation>Get active LD</translation>
    </message>
    <message>
        <source>Количество ЛУ</source>
        <translation>LD count</translation>
    </message>
    <message>
        <source>Перечислить ЛУ</source>
        <translation>Enumerate LD</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Индекс:</source>
        <translation>Index:</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Count:</translation>
    </message>
    <message>
        <source>СOM порт:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Таймаут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
</context>
</TS>
