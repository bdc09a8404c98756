<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFirmwareUpdate</name>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>DFU (подключение по USB)</source>
        <translation>DFU (USB connection)</translation>
    </message>
    <message>
        <source>XMODEM (подключение по RS-232)</source>
        <translation>XMODEM (RS-232 connection)</translation>
    </message>
    <message>
        <source>Начать обновление прошивки</source>
        <translation>Start firmware update</translation>
    </message>
    <message>
        <source>Прервать обновление прошивки</source>
        <translation>Stop firmware update</translation>
    </message>
    <message>
        <source>Файл прошивки:</source>
        <translation>Firmware file:</translation>
    </message>
    <message>
        <source>Метод обновления прошивки:</source>
        <translation>Firmware update method:</translation>
    </message>
    <message>
        <source>Состояние обновления:</source>
        <translation>Update status:</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Данный тип подключения не поддерживает прошивку по dfu.<byte value="xd"/>
Выберите xmodem или подключите аппарат по USB.<byte value="xd"/>
Все равно продолжить?</source>
        <translation>This connection does not support DFU firmware updates.<byte value="xd"/>
Choose XMODEM or connect the register by USB.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Данный тип подключения не поддерживает прошивку по dfu.<byte value="xd"/>
Следует подключиться к УМ напрямую по MicroUSB<byte value="xd"/>
или установите карту памяти<byte value="xd"/>
и прошейте через меню &quot;10. Сервис - SD-Карта&quot;.<byte value="xd"/>
Все равно продолжить?</source>
        <translation>This connection does not support DFU firmware updates.<byte value="xd"/>
Connect to the control module directly by MicroUSB<byte value="xd"/>
or insert a memory card<byte value="xd"/>
and update through the menu &quot;10. Service - SD card&quot;.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Данный тип подключения не поддерживает прошивку по dfu.<byte value="xd"/>
Прошейте через меню &quot;10. Сервис - SD-Карта<byte value="xd"/>
или подключите напрямую к УМ кабель MicroUSB<byte value="xd"/>
Все равно продолжить?</source>
        <translation>This connection does not support DFU firmware updates.<byte value="xd"/>
Update through the menu &quot;10. Service - SD card&quot;<byte value="xd"/>
or connect a MicroUSB cable to the control module directly.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Установленная в ККТ версия ФН скорее всего<byte value="xd"/>
несовместима c прошивкой для ФФД 1.2.<byte value="xd"/>
Если вы пытаетесь установить прошивку <byte value="xd"/>
для ФФД 1.2, то это может привести к <byte value="xd"/>
блокировке ККТ.<byte value="xd"/>
Вы уверены, что хотите продолжить?</source>
        <translation>The FN version installed in the register is most likely<byte value="xd"/>
incompatible with firmware for FFD 1.2.<byte value="xd"/>
If you are installing firmware <byte value="xd"/>
for FFD 1.2, this may <byte value="xd"/>
lock the register.<byte value="xd"/>
Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Смена не закрыта. Продолжить?</source>
        <translation>The shift is not closed. Continue?</translation>
    </message>
    <message>
        <source>Не удалось прочитать %1:<byte value="xd"/>
(%2) %3<byte value="xd"/>
%4<byte value="xd"/>
Все равно продолжить?</source>
        <translation>Could not read %1:<byte value="xd"/>
(%2) %3<byte value="xd"/>
%4<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>состояние ККТ</source>
        <translation>the register&apos;s status</translation>
    </message>
    <message>
        <source>Тип подключения не проверен.</source>
        <translation>The connection type was not checked.</translation>
    </message>
    <message>
        <source>версию ФН</source>
        <translation>the fiscal storage&apos;s version</translation>
    </message>
    <message>
        <source>Совместимость ФН с прошивкой для ФФД 1.2 не проверена.</source>
        <translation>Whether the fiscal storage works with firmware for FFD 1.2 was not checked.</translation>
    </message>
    <message>
        <source>режим ККТ</source>
        <translation>the register&apos;s mode</translation>
    </message>
    <message>
        <source>Не проверено, закрыта ли смена.</source>
        <translation>Whether the shift is closed was not checked.</translation>
    </message>
</context>
</TS>
