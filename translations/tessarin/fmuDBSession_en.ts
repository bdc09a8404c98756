<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmDBSession</name>
    <message>
        <source>Контрольная лента</source>
        <translation>Control tape</translation>
    </message>
    <message>
        <source>Распечатать контрольную ленту</source>
        <translation>Print control tape</translation>
    </message>
    <message>
        <source>Суммы чеков за смену</source>
        <translation>Receipt totals of shift</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ЗН ФН*:</source>
        <translation>FN serial No.*:</translation>
    </message>
    <message>
        <source>Путь к файлам БД*:</source>
        <translation>Database folder*:</translation>
    </message>
    <message>
        <source>Номер смены:</source>
        <translation>Shift number:</translation>
    </message>
    <message>
        <source>ПРИХОД</source>
        <translation>SALE</translation>
    </message>
    <message>
        <source>РАСХОД</source>
        <translation>PURCHASE</translation>
    </message>
    <message>
        <source>ВОЗВРАТ ПРИХОДА</source>
        <translation>SALE RETURN</translation>
    </message>
    <message>
        <source>ВОЗВРАТ РАСХОДА</source>
        <translation>PURCHASE RETURN</translation>
    </message>
    <message>
        <source>Нет найденных документов</source>
        <translation>No documents found</translation>
    </message>
    <message>
        <source>СМЕНА %1/ФД %2</source>
        <translation>SHIFT %1/DOC %2</translation>
    </message>
    <message>
        <source>  КАССОВЫЙ ЧЕК/</source>
        <translation>  RECEIPT/</translation>
    </message>
    <message>
        <source>ИТОГ</source>
        <translation>TOTAL</translation>
    </message>
</context>
</TS>
