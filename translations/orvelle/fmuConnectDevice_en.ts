<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmConnectDevice</name>
    <message>
        <source>Подключите устройство</source>
        <translation>Connect the device</translation>
    </message>
    <message>
        <source>Внимание! Не установлен драйвер ФР<byte value="xd"/>
Для корректной работы установите драйвер версии не ниже %1 и перезапустите приложение</source>
        <translation>Attention! The fiscal register driver is not installed<byte value="xd"/>
Install driver version %1 or later and restart the program</translation>
    </message>
    <message>
        <source>Внимание! Установленная версия драйвера ФР меньше минимальной<byte value="xd"/>
Для корректной работы необходима версия не ниже %1</source>
        <translation>Attention! The installed fiscal register driver is older than required<byte value="xd"/>
Version %1 or later is needed</translation>
    </message>
    <message>
        <source>1. Подключите устройство к ПК
2. Включите устройство, дождитесь звукового сигнала
3. Нажмите &quot;Далее&quot;</source>
        <translation>1. Connect the device to the computer
2. Switch the device on and wait for the beep
3. Press &quot;Next&quot;</translation>
    </message>
</context>
</TS>
