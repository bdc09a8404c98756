<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>&lt;Прервано пользователем&gt;</source>
        <translation>&lt;Stopped by the user&gt;</translation>
    </message>
    <message>
        <source>&lt;Прервано в результате ошибки: %1 %2&gt;</source>
        <translation>&lt;Stopped by an error: %1 %2&gt;</translation>
    </message>
</context>
</TS>
