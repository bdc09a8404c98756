<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <source>Ошибка создания объекта драйвера: </source>
        <translation>Driver object creation error: </translation>
    </message>
    <message>
        <source>Шрифт %1 не вмещает в строку ни одного символа</source>
        <translation>Font %1 does not fit a single character into a line</translation>
    </message>
    <message>
        <source>Значение %1 тега %2 вне диапазона байта (от 0 до 255)</source>
        <translation>Value %1 of tag %2 is out of the byte range (0 to 255)</translation>
    </message>
    <message>
        <source>Объект драйвера используется выполняющейся операцией: дождитесь её окончания или остановите её</source>
        <translation>The driver object is in use by a running operation: wait for it to end or stop it</translation>
    </message>
</context>
</TS>
