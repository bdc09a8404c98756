<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>tessarin::TPage</name>
    <message>
        <source>Страница %1 не входит в список страниц</source>
        <translation>Page %1 is not in the page list</translation>
    </message>
</context>
</TS>
