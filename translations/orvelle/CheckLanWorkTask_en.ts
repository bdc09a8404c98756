<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TCheckLANWorkTask</name>
    <message>
        <location filename="../../wizard/CheckLanWorkTask.cpp" line="+67"/>
        <source>Ожидание получения IP адреса...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Не удается получить IP по DHCP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Подключение по сети... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
