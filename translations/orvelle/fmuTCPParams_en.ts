<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmTCPParams</name>
    <message>
        <source>Параметры подключения по TCP</source>
        <translation>TCP connection settings</translation>
    </message>
    <message>
        <source>IP адрес:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Проверить связь c ККТ</source>
        <translation>Check the connection</translation>
    </message>
    <message>
        <source>Устройства в сети (поиск по UDP) :</source>
        <translation>Devices on the network (UDP search):</translation>
    </message>
    <message>
        <source>Зав.Номер</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>IP адрес</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Нет связи с устройством</source>
        <translation>No connection with the device</translation>
    </message>
    <message>
        <source>Найдено устройство %1, Зав. номер: %2<byte value="xd"/>
Для продолжения нажмите &quot;Далее&quot;</source>
        <translation>Found device %1, serial number: %2<byte value="xd"/>
Press &quot;Next&quot; to continue</translation>
    </message>
</context>
</TS>
