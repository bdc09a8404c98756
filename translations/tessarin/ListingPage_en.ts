<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TListingPage</name>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
