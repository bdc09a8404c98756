<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TCheckLANWorkTask</name>
    <message>
        <source>Ожидание получения IP адреса...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается получить IP по DHCP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключение по сети... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
