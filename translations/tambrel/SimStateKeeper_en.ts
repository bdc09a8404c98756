<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::StateKeeper</name>
    <message>
        <source>Имитатор ККТ: состояние не записано: %1</source>
        <translation>Simulated register: the state was not written: %1</translation>
    </message>
    <message>
        <source>Имитатор ККТ: состояние не записано</source>
        <translation>Simulated register: the state was not written</translation>
    </message>
</context>
</TS>
