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
    <message>
        <source>Файл &quot;%1&quot; не прочитан: похоже, это текст в кодировке UTF-16 без метки порядка байтов (нулевой байт на смещении %2). Сохраните файл в кодировке UTF-8 или Windows-1251.</source>
        <translation>The file &quot;%1&quot; was not read: it seems to be UTF-16 text without a byte order mark (a zero byte at offset %2). Save the file in UTF-8 or Windows-1251.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не прочитан: это не текстовый файл (нулевой байт в строке %2, символ %3, смещение %4)</source>
        <translation>The file &quot;%1&quot; was not read: it is not a text file (a zero byte in line %2, character %3, byte offset %4)</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не прочитан: он не является текстом в кодировке %2 (строка %3, символ %4, смещение %5)</source>
        <translation>The file &quot;%1&quot; was not read: it is not text in the %2 encoding (line %3, character %4, byte offset %5)</translation>
    </message>
    <message>
        <source>Некорректное значение атрибута файла &quot;%1&quot; (строка %2): %3</source>
        <translation>Invalid value of the file attribute &quot;%1&quot; (line %2): %3</translation>
    </message>
</context>
</TS>
