<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmSDCard</name>
    <message>
        <source>SD-карта</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Загрузить файл загрузчика на SD-карту...</source>
        <translation>Upload loader file to SD card...</translation>
    </message>
    <message>
        <source>Загрузить файл прошивки на SD-карту...</source>
        <translation>Upload firmware file to SD card...</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Отформатировать SD-карту</source>
        <translation>Format SD card</translation>
    </message>
    <message>
        <source>Загрузка: 0%</source>
        <translation>Uploading: 0%</translation>
    </message>
    <message>
        <source>Запись прошла успешно</source>
        <translation>Written successfully</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Загрузка: </source>
        <translation>Uploading: </translation>
    </message>
</context>
</TS>
