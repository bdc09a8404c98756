<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Устройство не найдено.</source>
        <translation>Device not found.</translation>
    </message>
    <message>
        <source>Устройство найдено.</source>
        <translation>Device found.</translation>
    </message>
    <message>
        <source>Порт: COM%1, Скорость: %2</source>
        <translation>Port: COM%1, Baud rate: %2</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFindDevice</name>
    <message>
        <source>Поиск устройства</source>
        <translation>Device search</translation>
    </message>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
