<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Свойства драйвера</source>
        <translation>Driver properties</translation>
    </message>
    <message>
        <source>Локально</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Сервер ККТ (TCP)</source>
        <translation>Register server (TCP)</translation>
    </message>
    <message>
        <source>Сервер ККТ (DCOM)</source>
        <translation>Register server (DCOM)</translation>
    </message>
    <message>
        <source>TCP сокет</source>
        <translation>TCP socket</translation>
    </message>
    <message>
        <source>Тип подключения:</source>
        <translation>Connection type:</translation>
    </message>
    <message>
        <source>COM-порт:</source>
        <translation>COM port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>IP-адрес:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>TCP-порт:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <source>Таймаут, мс:</source>
        <translation>Timeout, ms:</translation>
    </message>
    <message>
        <source>Пароль оператора:</source>
        <translation>Operator password:</translation>
    </message>
</context>
</TS>
