<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmWriteSerial</name>
    <message>
        <source>Программирование</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Заводской номер</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Установить положение точки</source>
        <translation>Set point position</translation>
    </message>
    <message>
        <source>Пароль ЦТО</source>
        <translation>Service centre password</translation>
    </message>
    <message>
        <source>Установка нового пароля ЦТО длиной до 8 символов</source>
        <translation>Sets a new service centre password of up to 8 characters</translation>
    </message>
    <message>
        <source>Установить пароль ЦТО</source>
        <translation>Set service centre password</translation>
    </message>
    <message>
        <source>Зав. номер:</source>
        <translation>Serial no.:</translation>
    </message>
    <message>
        <source>Количество знаков:</source>
        <translation>Decimal places:</translation>
    </message>
    <message>
        <source>Пароль ЦТО:</source>
        <translation>Service centre password:</translation>
    </message>
    <message>
        <source>Новый пароль ЦТО:</source>
        <translation>New service centre password:</translation>
    </message>
    <message>
        <source>Новый пароль ЦТО</source>
        <translation>New service centre password</translation>
    </message>
</context>
</TS>
