<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintOperations</name>
    <message>
        <source>Операции</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Продвижение документа</source>
        <translation>Document feed</translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt tape</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>Подкладной документ</source>
        <translation>Slip document</translation>
    </message>
    <message>
        <source>Продвинуть документ</source>
        <translation>Feed document</translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <source>Тестовый прогон</source>
        <translation>Test run</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Отрезка чека</source>
        <translation>Receipt cut</translation>
    </message>
    <message>
        <source>полная</source>
        <translation>full</translation>
    </message>
    <message>
        <source>неполная</source>
        <translation>partial</translation>
    </message>
    <message>
        <source>Отрезать чек</source>
        <translation>Cut receipt</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clearing</translation>
    </message>
    <message>
        <source>Операция с контрольной лентой</source>
        <translation>Journal tape operation</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Line count:</translation>
    </message>
    <message>
        <source>Период прогона в минутах:</source>
        <translation>Run period, minutes:</translation>
    </message>
    <message>
        <source>Тип отрезки:</source>
        <translation>Cut type:</translation>
    </message>
    <message>
        <source>Тип операции:</source>
        <translation>Operation type:</translation>
    </message>
</context>
</TS>
