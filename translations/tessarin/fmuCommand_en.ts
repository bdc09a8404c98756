<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Неподдерживаемые команды</source>
        <translation>Unsupported commands</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmCommand</name>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Передать</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Список неподдерживаемых команд</source>
        <translation>List unsupported commands</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Пинг</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Команда, HEX:</source>
        <translation>Command, HEX:</translation>
    </message>
    <message>
        <source>Ответ, HEX:</source>
        <translation>Answer, HEX:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Результат пинга:</source>
        <translation>Ping result:</translation>
    </message>
    <message>
        <source>Время пинга, мс:</source>
        <translation>Ping time, ms:</translation>
    </message>
</context>
</TS>
