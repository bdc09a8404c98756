<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmCheckRNDIS</name>
    <message>
        <source>Проверка связи по RNDIS</source>
        <translation>RNDIS connection check</translation>
    </message>
</context>
</TS>
