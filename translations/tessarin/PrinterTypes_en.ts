<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <location filename="../../shell/PrinterTypes.cpp" line="+10"/>
        <location line="+20"/>
        <source>Нет открытого документа</source>
        <translation>No open document</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Отчет о регистрации</source>
        <translation>Registration report</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Отчет об открытии смены</source>
        <translation>Shift opening report</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+20"/>
        <source>Кассовый чек</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+22"/>
        <source>Бланк строгой отчетности</source>
        <translation>Strict reporting form</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+19"/>
        <source>Отчет о закрытии смены</source>
        <translation>Shift closing report</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+19"/>
        <source>Отчет о закрытии фискального накопителя</source>
        <translation>Fiscal storage closing report</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Подтверждение оператора</source>
        <translation>Operator confirmation</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Отчет об изменении параметров регистрации</source>
        <translation>Registration parameters change report</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Отчет об изменении параметров регистрации в связи с заменой ФН</source>
        <translation>Registration parameters change report due to FN replacement</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+24"/>
        <source>Отчет о текущем состоянии расчетов</source>
        <translation>Settlement state report</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+21"/>
        <source>Кассовый чек коррекции</source>
        <translation>Correction receipt</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+21"/>
        <source>Бланк строгой отчетности коррекции</source>
        <translation>Correction strict reporting form</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Неизвестный тип документа</source>
        <translation>Unknown document type</translation>
    </message>
</context>
</TS>
