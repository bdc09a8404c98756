<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TWorkThread</name>
    <message>
        <source>Операция прервана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция отменяется...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция отменена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
