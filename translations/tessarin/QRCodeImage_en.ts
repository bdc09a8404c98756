<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::QRCode</name>
    <message>
        <source>Текст длиной %1 байт не помещается в QR-код</source>
        <translation>A text of %1 bytes does not fit into a QR code</translation>
    </message>
</context>
</TS>
