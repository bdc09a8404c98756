<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TTCPDeviceSearch</name>
    <message>
        <source>Не удалось открыть порт UDP %1: %2</source>
        <translation>Cannot open UDP port %1: %2</translation>
    </message>
</context>
</TS>
