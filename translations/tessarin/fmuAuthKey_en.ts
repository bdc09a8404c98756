<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmAuthKey</name>
    <message>
        <source>Авторизация</source>
        <translation>Authorization</translation>
    </message>
    <message>
        <source>Записать ключ авторизации</source>
        <translation>Write authorization key</translation>
    </message>
    <message>
        <source>Перезаписать ключ авторизации</source>
        <translation>Rewrite authorization key</translation>
    </message>
    <message>
        <source>Сбросить ключ авторизации</source>
        <translation>Reset authorization key</translation>
    </message>
    <message>
        <source>Ключ авторизации (HEX, 16 байт):</source>
        <translation>Authorization key (hex, 16 bytes):</translation>
    </message>
</context>
</TS>
