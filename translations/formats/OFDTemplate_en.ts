<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::OFDTemplate</name>
    <message>
        <source>Ошибка в шаблоне &quot;%1&quot; (строка %2, позиция %3): %4</source>
        <translation>Error in the template &quot;%1&quot; (line %2, column %3): %4</translation>
    </message>
    <message>
        <source>Шаблон &quot;%1&quot; не прочитан: файл больше %2 КБ</source>
        <translation>The template &quot;%1&quot; was not read: the file is larger than %2 KB</translation>
    </message>
    <message>
        <source>Шаблон &quot;%1&quot; не прочитан: элементы вложены глубже %2 уровней</source>
        <translation>The template &quot;%1&quot; was not read: its elements are nested deeper than %2 levels</translation>
    </message>
</context>
</TS>
