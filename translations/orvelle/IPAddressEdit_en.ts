<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TIPAddressEdit</name>
    <message>
        <source>Некорректный IP адрес: %1</source>
        <translation>Invalid IP address: %1</translation>
    </message>
</context>
</TS>
