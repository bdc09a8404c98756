<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmEnterSerial</name>
    <message>
        <source>Введите заводской номер</source>
        <translation>Enter the factory number</translation>
    </message>
    <message>
        <source>Заводской номер:</source>
        <translation>Factory number:</translation>
    </message>
    <message>
        <source>Заводской номер уже введен. Нажмите &quot;Далее&quot;</source>
        <translation>The factory number is entered already. Click &quot;Next&quot;</translation>
    </message>
    <message>
        <source>Заводской номер успешно введен!<byte value="xd"/>
Перезагрузите устройство</source>
        <translation>The factory number was entered!<byte value="xd"/>
Restart the device</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Заводской номер уже введен!<byte value="xd"/>
</source>
        <translation>The factory number is entered already!<byte value="xd"/>
</translation>
    </message>
</context>
</TS>
