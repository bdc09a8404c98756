<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TNotification</name>
    <message>
        <source>Уведомление %1 длиннее 65535 байт</source>
        <translation>Notification %1 is longer than 65535 bytes</translation>
    </message>
    <message>
        <source>Слишком большие данные</source>
        <translation>to large data</translation>
    </message>
</context>
</TS>
