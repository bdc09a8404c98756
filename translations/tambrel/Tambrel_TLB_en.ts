<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Класс не зарегистрирован</source>
        <translation>Class not registered</translation>
    </message>
</context>
</TS>
