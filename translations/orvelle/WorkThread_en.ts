<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TWorkThread</name>
    <message>
        <source>Операция прервана</source>
        <translation>Operation interrupted</translation>
    </message>
    <message>
        <source>Операция отменяется...</source>
        <translation>Cancelling the operation...</translation>
    </message>
    <message>
        <source>Операция отменена</source>
        <translation>Operation cancelled</translation>
    </message>
</context>
</TS>
