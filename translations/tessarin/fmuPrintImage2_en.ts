<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintImage2</name>
    <message>
        <source>Изображение из файла</source>
        <translation>Image from file</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Загрузить из файла</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Центрировать</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Прогресс</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation>Extended print</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Номер первой строки:</source>
        <translation>First line number:</translation>
    </message>
    <message>
        <source>Номер последней строки:</source>
        <translation>Last line number:</translation>
    </message>
    <message>
        <source>Открыть изображение</source>
        <translation>Open image</translation>
    </message>
</context>
</TS>
