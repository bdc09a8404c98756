<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TTaskState</name>
    <message>
        <location filename="../../wizard/TaskState.cpp" line="+42"/>
        <location line="+27"/>
        <source>Операция отменена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Ошибка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Операция отменена пользователем</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
