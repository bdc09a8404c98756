<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>J4File</name>
    <message>
        <source>Не найден атрибут файла: </source>
        <translation>File attribute not found: </translation>
    </message>
    <message>
        <source>Некорректное значение атрибута файла</source>
        <translation>Invalid value of the file attribute</translation>
    </message>
    <message>
        <source>Некорректная система налогообложения: </source>
        <translation>Invalid tax system: </translation>
    </message>
</context>
</TS>
