<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TCheckLANWorkTask</name>
    <message>
        <source>Ожидание получения IP адреса...</source>
        <translation>Waiting for an IP address...</translation>
    </message>
    <message>
        <source>Не удается получить IP по DHCP </source>
        <translation>Cannot get an IP address by DHCP </translation>
    </message>
    <message>
        <source>Подключение по сети... </source>
        <translation>Connecting over the network... </translation>
    </message>
    <message>
        <source>Ошибка подключения к : %1:%2, %3 <byte value="xd"/>
Проверьте настройки сети</source>
        <translation>Cannot connect to %1:%2, %3 <byte value="xd"/>
Check the network settings</translation>
    </message>
    <message>
        <source>Связь успешно установлена: %1:%2<byte value="xd"/>
Нажмите &quot;Далее&quot;</source>
        <translation>Connection established: %1:%2<byte value="xd"/>
Press &quot;Next&quot;</translation>
    </message>
</context>
</TS>
