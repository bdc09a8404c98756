<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Нет обновления</source>
        <translation>No update</translation>
    </message>
</context>
</TS>
