<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TFNNotificationArchive</name>
    <message>
        <source>Нет ни одного уведомления</source>
        <translation>There are no notifications</translation>
    </message>
    <message>
        <source>Уведомление %1: неверная контрольная сумма</source>
        <translation>Notification %1: Invalid CRC</translation>
    </message>
</context>
</TS>
