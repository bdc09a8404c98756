<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintLine</name>
    <message>
        <source>Линия</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Печать произвольной линии</source>
        <translation>Print arbitrary line</translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation>Swap bytes</translation>
    </message>
    <message>
        <source>Печать линии</source>
        <translation>Print line</translation>
    </message>
    <message>
        <source>Печать черной линии</source>
        <translation>Print black line</translation>
    </message>
    <message>
        <source>Данные, Hex:</source>
        <translation>Data, hex:</translation>
    </message>
    <message>
        <source>Количество, 0..65535:</source>
        <translation>Count, 0..65535:</translation>
    </message>
    <message>
        <source>Количество линий:</source>
        <translation>Line count:</translation>
    </message>
    <message>
        <source>Длина линии, байт:</source>
        <translation>Line length, bytes:</translation>
    </message>
    <message>
        <source>Неверная длина линии</source>
        <translation>Invalid line length</translation>
    </message>
</context>
</TS>
