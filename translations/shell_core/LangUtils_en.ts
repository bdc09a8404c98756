<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <source>Ошибка записи файла &quot;%1&quot;</source>
        <translation>Error writing file &quot;%1&quot;</translation>
    </message>
</context>
</TS>
