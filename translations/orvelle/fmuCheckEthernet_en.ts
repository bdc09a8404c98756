<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmCheckEthernet</name>
    <message>
        <source>Проверка связи по Ethernet</source>
        <translation>Ethernet connection check</translation>
    </message>
</context>
</TS>
