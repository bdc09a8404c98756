<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmSelectPortType</name>
    <message>
        <source>Выберите тип подключения к ККТ</source>
        <translation>Choose how the register is connected</translation>
    </message>
    <message>
        <source>COM-порт</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>TCP (Ethernet, WiFi, RNDIS)</source>
        <translation>TCP (Ethernet, WiFi, RNDIS)</translation>
    </message>
    <message>
        <source>Пароль системного администратора:</source>
        <translation>System administrator password:</translation>
    </message>
    <message>
        <source>Пароль системного администратора</source>
        <translation>System administrator password</translation>
    </message>
</context>
</TS>
