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
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не прочитан: он больше %2 КБ</source>
        <translation>The file &quot;%1&quot; was not read: it is larger than %2 KB</translation>
    </message>
</context>
</TS>
