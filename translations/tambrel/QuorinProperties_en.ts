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
<context>
    <name>Tambrel::QuorinProperties</name>
    <message>
        <source>Начата с профиля &quot;%1&quot;.</source>
        <translation>Started from the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Состояние прочитано из файла.</source>
        <translation>State read from the file.</translation>
    </message>
    <message>
        <source>Состояние не сохраняется.</source>
        <translation>The state is not kept.</translation>
    </message>
    <message>
        <source>Состояние хранится в %1</source>
        <translation>The state is kept in %1</translation>
    </message>
    <message>
        <source>Начать с профиля</source>
        <translation>Start from the profile</translation>
    </message>
    <message>
        <source>Имитатор ККТ:</source>
        <translation>Simulated register:</translation>
    </message>
    <message>
        <source>Имитатор ККТ</source>
        <translation>Simulated register</translation>
    </message>
    <message>
        <source>Начать ККТ заново с профиля &quot;%1&quot;? Ее документы и настройки будут потеряны.</source>
        <translation>Start the register again from the profile &quot;%1&quot;? Its documents and settings will be lost.</translation>
    </message>
</context>
</TS>
