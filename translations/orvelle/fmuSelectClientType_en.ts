<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmSelectClientType</name>
    <message>
        <source>Выберите тип работы</source>
        <translation>Choose the taxpayer type</translation>
    </message>
    <message>
        <source>Юридическое лицо</source>
        <translation>Legal entity</translation>
    </message>
    <message>
        <source>Индивидуальный предприниматель</source>
        <translation>Sole proprietor</translation>
    </message>
</context>
</TS>
