<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TPrintTargets</name>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt ribbon</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal ribbon</translation>
    </message>
    <message>
        <source>ПД</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Слип-чек</source>
        <translation>Slip receipt</translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation>Delayed print</translation>
    </message>
</context>
</TS>
