<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmWiFiParams</name>
    <message>
        <source>Настройки подключения WiFi</source>
        <translation>Wi-Fi connection settings</translation>
    </message>
    <message>
        <source>Показать пароль</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Использовать DHCP</source>
        <translation>Use DHCP</translation>
    </message>
    <message>
        <source>IP адрес:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Маска:</source>
        <translation>Mask:</translation>
    </message>
    <message>
        <source>Шлюз:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>DNS:</source>
        <translation>DNS:</translation>
    </message>
    <message>
        <source>Введите настройки сети и нажмите &quot;Далее&quot;</source>
        <translation>Enter the network settings and press &quot;Next&quot;</translation>
    </message>
    <message>
        <source>Точка доступа WiFI:</source>
        <translation>Wi-Fi access point:</translation>
    </message>
    <message>
        <source>Пароль WiFi:</source>
        <translation>Wi-Fi password:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Настройки WiFi успешно записаны.<byte value="xd"/>
Перезагрузите устройство и нажмите &quot;ОК&quot;</source>
        <translation>The Wi-Fi settings have been written.<byte value="xd"/>
Restart the device and press &quot;OK&quot;</translation>
    </message>
    <message>
        <source>Точка доступа WiFI</source>
        <translation>Wi-Fi access point</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
</context>
</TS>
