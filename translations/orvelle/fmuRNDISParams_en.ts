<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmRNDISParams</name>
    <message>
        <source>Настройки подключения RNDIS</source>
        <translation>RNDIS connection settings</translation>
    </message>
    <message>
        <source>Введите настройки сети, подключите ККТ к ПК при помощи USB кабеля и нажмите &quot;Далее&quot;</source>
        <translation>Enter the network settings, connect the register to the PC with a USB cable and press &quot;Next&quot;</translation>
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
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Настройки RNDIS успешно записаны.<byte value="xd"/>
Перезагрузите устройство и нажмите &quot;ОК&quot;</source>
        <translation>The RNDIS settings have been written.<byte value="xd"/>
Restart the device and press &quot;OK&quot;</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
</context>
</TS>
