<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintHeader</name>
    <message>
        <source>Клише</source>
        <translation>Cliche</translation>
    </message>
    <message>
        <source>Заголовок документа</source>
        <translation>Document title</translation>
    </message>
    <message>
        <source>С рекламным текстом</source>
        <translation>With advertising text</translation>
    </message>
    <message>
        <source>Печать заголовка</source>
        <translation>Print title</translation>
    </message>
    <message>
        <source>Печать клише</source>
        <translation>Print cliche</translation>
    </message>
    <message>
        <source>Печать рекламного текста</source>
        <translation>Print advertising text</translation>
    </message>
    <message>
        <source>Конец документа</source>
        <translation>End of document</translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Номер документа:</source>
        <translation>Document number:</translation>
    </message>
    <message>
        <source>Сквозной номер:</source>
        <translation>Through number:</translation>
    </message>
</context>
</TS>
