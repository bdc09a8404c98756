<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Стационарная проверка ФП</source>
        <translation>Fiscal memory self-test</translation>
    </message>
    <message>
        <source>Накопитель ФП1</source>
        <translation>Fiscal memory store 1</translation>
    </message>
    <message>
        <source>Накопитель ФП2</source>
        <translation>Fiscal memory store 2</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Энергонезависимая память</source>
        <translation>Non-volatile memory</translation>
    </message>
    <message>
        <source>Процессор ФП / Память программ ФП</source>
        <translation>Fiscal memory processor / program memory</translation>
    </message>
    <message>
        <source>Память программ</source>
        <translation>Program memory</translation>
    </message>
    <message>
        <source>Оперативная память</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Образ файловой системы</source>
        <translation>File system image</translation>
    </message>
    <message>
        <source>Образ uLinux</source>
        <translation>uLinux image</translation>
    </message>
    <message>
        <source>Исполняемый файл ПО</source>
        <translation>Software executable</translation>
    </message>
    <message>
        <source>Память программ КЯ</source>
        <translation>Crypto module program memory</translation>
    </message>
    <message>
        <source>Неизвестное устройство</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>Количество продаж</source>
        <translation>Sales count</translation>
    </message>
    <message>
        <source>Количество покупок</source>
        <translation>Purchases count</translation>
    </message>
    <message>
        <source>Количество возвратов продаж</source>
        <translation>Sales returns count</translation>
    </message>
    <message>
        <source>Количество возвратов покупок</source>
        <translation>Purchase returns count</translation>
    </message>
    <message>
        <source>Накопление продаж</source>
        <translation>Sales total</translation>
    </message>
    <message>
        <source>Накопление покупок</source>
        <translation>Purchases total</translation>
    </message>
    <message>
        <source>Накопление возвратов продаж</source>
        <translation>Sales returns total</translation>
    </message>
    <message>
        <source>Накопление возвратов покупок</source>
        <translation>Purchase returns total</translation>
    </message>
    <message>
        <source>%1 в %2 отдел</source>
        <translation>%1 in department %2</translation>
    </message>
    <message>
        <source>Количество чеков продаж</source>
        <translation>Sales receipts count</translation>
    </message>
    <message>
        <source>Количество чеков покупок</source>
        <translation>Purchase receipts count</translation>
    </message>
    <message>
        <source>Количество чеков возвратов продаж</source>
        <translation>Sales return receipts count</translation>
    </message>
    <message>
        <source>Количество чеков возвратов покупок</source>
        <translation>Purchase return receipts count</translation>
    </message>
    <message>
        <source>Количество аннулированных чеков</source>
        <translation>Cancelled receipts count</translation>
    </message>
    <message>
        <source>Сквозной номер документа</source>
        <translation>Document through number</translation>
    </message>
    <message>
        <source>Количество внесений денежных сумм за смену</source>
        <translation>Cash-ins in the shift</translation>
    </message>
    <message>
        <source>Количество выплат денежных сумм за смену</source>
        <translation>Cash-outs in the shift</translation>
    </message>
    <message>
        <source>Количество сменных отчетов с гашением</source>
        <translation>Z-reports count</translation>
    </message>
    <message>
        <source>Количество ФД, младшие 16 бит</source>
        <translation>FD count, low 16 bits</translation>
    </message>
    <message>
        <source>Количество ФД, старшие 16 бит</source>
        <translation>FD count, high 16 bits</translation>
    </message>
    <message>
        <source>Количество чеков в ФН, младшие 16 бит</source>
        <translation>Receipts in the FN, low 16 bits</translation>
    </message>
    <message>
        <source>Количество чеков в ФН, старшие 16 бит</source>
        <translation>Receipts in the FN, high 16 bits</translation>
    </message>
    <message>
        <source>Количество подтвержденных ФД, младшие 16 бит</source>
        <translation>Confirmed FD count, low 16 bits</translation>
    </message>
    <message>
        <source>Количество подтвержденных ФД, старшие 16 бит</source>
        <translation>Confirmed FD count, high 16 bits</translation>
    </message>
    <message>
        <source>Операционный регистр %1</source>
        <translation>Operation register %1</translation>
    </message>
    <message>
        <source>Накопление оплат типом %1 за смену</source>
        <translation>Payments of type %1 in the shift</translation>
    </message>
    <message>
        <source>Накопление наличности в кассе</source>
        <translation>Cash in the drawer</translation>
    </message>
    <message>
        <source>Накопление внесений за смену</source>
        <translation>Cash-ins total in the shift</translation>
    </message>
    <message>
        <source>Накопление выплат за смену</source>
        <translation>Cash-outs total in the shift</translation>
    </message>
    <message>
        <source>Необнуляемая сумма</source>
        <translation>Non-resettable total</translation>
    </message>
    <message>
        <source>Денежный регистр %1</source>
        <translation>Cash register %1</translation>
    </message>
    <message>
        <source>Количество операций К%1</source>
        <translation>Operations count K%1</translation>
    </message>
    <message>
        <source>Накопление К%1</source>
        <translation>Total K%1</translation>
    </message>
</context>
</TS>
