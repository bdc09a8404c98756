<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPresenter</name>
    <message>
        <source>Презентер</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Выдать чек</source>
        <translation>Present receipt</translation>
    </message>
    <message>
        <source>Фиксировать чек</source>
        <translation>Hold receipt</translation>
    </message>
    <message>
        <source>Выдать чек с фиксацией</source>
        <translation>Present and hold receipt</translation>
    </message>
    <message>
        <source>Открыть заслонку</source>
        <translation>Open gate</translation>
    </message>
    <message>
        <source>Закрыть заслонку</source>
        <translation>Close gate</translation>
    </message>
    <message>
        <source>Получить состояние</source>
        <translation>Get status</translation>
    </message>
    <message>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the stacker entrance</translation>
    </message>
    <message>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the stacker exit</translation>
    </message>
</context>
</TS>
