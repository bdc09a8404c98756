<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::OFDTemplate</name>
    <message>
        <source>Ошибка в шаблоне &quot;%1&quot; (строка %2, позиция %3): %4</source>
        <translation>Error in the template &quot;%1&quot; (line %2, column %3): %4</translation>
    </message>
</context>
</TS>
