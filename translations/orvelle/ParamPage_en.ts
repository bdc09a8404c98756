<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TParamPage</name>
    <message>
        <source>Введите значение &quot;%1&quot;!</source>
        <translation>Enter a value for &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Недопустимое значение &quot;%1&quot;: %2 (допустимо от %3 до 65535)</source>
        <translation>Invalid value &quot;%1&quot;: %2 (allowed from %3 to 65535)</translation>
    </message>
</context>
</TS>
