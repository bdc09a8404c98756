<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmIBMPrinter</name>
    <message>
        <source>Принтер IBM</source>
        <translation>IBM printer</translation>
    </message>
    <message>
        <source>Длинный запрос</source>
        <translation>Long request</translation>
    </message>
    <message>
        <source>Краткий запрос</source>
        <translation>Short request</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Байт состояния</source>
        <translation>Status byte</translation>
    </message>
    <message>
        <source>Номер оператора</source>
        <translation>Operator number</translation>
    </message>
    <message>
        <source>Текущая дата</source>
        <translation>Current date</translation>
    </message>
    <message>
        <source>Текущее время</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Последняя закрытая смена</source>
        <translation>Last closed shift</translation>
    </message>
    <message>
        <source>Номер документа</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Количество чеков продаж</source>
        <translation>Sale receipts</translation>
    </message>
    <message>
        <source>Количество чеков покупок</source>
        <translation>Purchase receipts</translation>
    </message>
    <message>
        <source>Количество чеков возврата продаж</source>
        <translation>Sale return receipts</translation>
    </message>
    <message>
        <source>Количество чеков возврата покупок</source>
        <translation>Purchase return receipts</translation>
    </message>
    <message>
        <source>Дата начала открытой смены</source>
        <translation>Open shift start date</translation>
    </message>
    <message>
        <source>Время начала открытой смены</source>
        <translation>Open shift start time</translation>
    </message>
    <message>
        <source>Наличные в кассе</source>
        <translation>Cash in drawer</translation>
    </message>
    <message>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Сериализована</source>
        <translation>Serialized</translation>
    </message>
    <message>
        <source>Фискализирована</source>
        <translation>Fiscalized</translation>
    </message>
    <message>
        <source>Активизирована</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <source>24 часа кончились</source>
        <translation>24 hours elapsed</translation>
    </message>
    <message>
        <source>Буфер печати пуст</source>
        <translation>Print buffer empty</translation>
    </message>
</context>
</TS>
