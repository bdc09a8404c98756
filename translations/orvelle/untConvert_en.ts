<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::untConvert</name>
    <message>
        <source>Недопустимый номер порта: %1 (допустимо от 1 до 65535)</source>
        <translation>Invalid port number: %1 (1 to 65535 allowed)</translation>
    </message>
</context>
</TS>
