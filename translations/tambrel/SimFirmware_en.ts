<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Обновление прошивки завершено</source>
        <translation>Firmware update complete</translation>
    </message>
    <message>
        <source>Идет обновление прошивки: %1%</source>
        <translation>Updating the firmware: %1%</translation>
    </message>
    <message>
        <source>Файл прошивки не найден</source>
        <translation>Firmware file not found</translation>
    </message>
    <message>
        <source>Идет обновление прошивки: 0%</source>
        <translation>Updating the firmware: 0%</translation>
    </message>
    <message>
        <source>Обновление прошивки прервано</source>
        <translation>Firmware update cancelled</translation>
    </message>
</context>
</TS>
