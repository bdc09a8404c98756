<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmSelectNetType</name>
    <message>
        <source>Выберите тип подключения к ОФД</source>
        <translation>Choose the connection to the OFD</translation>
    </message>
</context>
</TS>
