<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::untDriver</name>
    <message>
        <source>Объект драйвера не создан</source>
        <translation>The driver object has not been created</translation>
    </message>
    <message>
        <source>Ошибка %1, %2</source>
        <translation>Error %1, %2</translation>
    </message>
</context>
</TS>
