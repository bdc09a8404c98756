<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TDeviceFlags</name>
    <message>
        <source>Увеличенная точность количества</source>
        <translation>Increased quantity precision</translation>
    </message>
    <message>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the stacker exit</translation>
    </message>
    <message>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the stacker entrance</translation>
    </message>
    <message>
        <source>ЭКЛЗ почти заполнена</source>
        <translation>EKLZ almost full</translation>
    </message>
    <message>
        <source>Денежный ящик открыт</source>
        <translation>Cash drawer open</translation>
    </message>
    <message>
        <source>Крышка корпуса поднята</source>
        <translation>Case cover open</translation>
    </message>
    <message>
        <source>Рычаг термоголовки чека опущен</source>
        <translation>Receipt thermal head lever down</translation>
    </message>
    <message>
        <source>Рычаг термоголовки журнала опущен</source>
        <translation>Journal thermal head lever down</translation>
    </message>
    <message>
        <source>Оптический датчик чека</source>
        <translation>Receipt optical sensor</translation>
    </message>
    <message>
        <source>Оптический датчик журнала</source>
        <translation>Journal optical sensor</translation>
    </message>
    <message>
        <source>ЭКЛЗ есть</source>
        <translation>EKLZ present</translation>
    </message>
    <message>
        <source>2 знака после запятой в цене</source>
        <translation>2 decimal places in the price</translation>
    </message>
    <message>
        <source>Нижний датчик ПД</source>
        <translation>Lower document sensor</translation>
    </message>
    <message>
        <source>Верхний датчик ПД</source>
        <translation>Upper document sensor</translation>
    </message>
    <message>
        <source>Рулон чековой ленты</source>
        <translation>Receipt roll</translation>
    </message>
    <message>
        <source>Рулон контрольной ленты</source>
        <translation>Journal roll</translation>
    </message>
</context>
</TS>
