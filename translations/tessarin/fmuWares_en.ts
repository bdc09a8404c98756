<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmWares</name>
    <message>
        <source>Товары</source>
        <translation>Wares</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>1 группа</source>
        <translation>group 1</translation>
    </message>
    <message>
        <source>2 группа</source>
        <translation>group 2</translation>
    </message>
    <message>
        <source>3 группа</source>
        <translation>group 3</translation>
    </message>
    <message>
        <source>4 группа</source>
        <translation>group 4</translation>
    </message>
    <message>
        <source>Считать товар из базы товаров</source>
        <translation>Read ware from ware base</translation>
    </message>
    <message>
        <source>Обновить товар в базе товаров</source>
        <translation>Update ware in ware base</translation>
    </message>
    <message>
        <source>Удалить товар</source>
        <translation>Delete ware</translation>
    </message>
    <message>
        <source>Прочитать регистры</source>
        <translation>Read registers</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Ware code:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Налог 1:</source>
        <translation>Tax 1:</translation>
    </message>
    <message>
        <source>Налог 2:</source>
        <translation>Tax 2:</translation>
    </message>
    <message>
        <source>Налог 3:</source>
        <translation>Tax 3:</translation>
    </message>
    <message>
        <source>Налог 4:</source>
        <translation>Tax 4:</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Запрос денежных регистров по коду товара</source>
        <translation>Money registers by ware code</translation>
    </message>
    <message>
        <source>Регистр продаж по данному товару в чеке</source>
        <translation>Sales of this ware in receipt</translation>
    </message>
    <message>
        <source>Регистр покупок по данному товару в чеке</source>
        <translation>Purchases of this ware in receipt</translation>
    </message>
    <message>
        <source>Регистр возврата продаж по данному товару в чеке</source>
        <translation>Sale returns of this ware in receipt</translation>
    </message>
    <message>
        <source>Регистр возврата покупок по данному товару в чеке</source>
        <translation>Purchase returns of this ware in receipt</translation>
    </message>
    <message>
        <source>Регистр продаж по данному товару за смену</source>
        <translation>Sales of this ware in shift</translation>
    </message>
    <message>
        <source>Регистр покупок по данному товару за смену</source>
        <translation>Purchases of this ware in shift</translation>
    </message>
    <message>
        <source>Регистр возврата продаж по данному товару за смену</source>
        <translation>Sale returns of this ware in shift</translation>
    </message>
    <message>
        <source>Регистр возврата покупок по данному товару за смену</source>
        <translation>Purchase returns of this ware in shift</translation>
    </message>
</context>
</TS>
