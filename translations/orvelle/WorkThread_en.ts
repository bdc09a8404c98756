<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TWorkThread</name>
    <message>
        <location filename="../../wizard/WorkThread.cpp" line="+83"/>
        <source>Операция прервана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Операция отменяется...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Операция отменена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
