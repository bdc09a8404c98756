<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TParamPage</name>
    <message>
        <source>Введите значение &quot;%1&quot;!</source>
        <translation>Enter a value for &quot;%1&quot;!</translation>
    </message>
</context>
</TS>
