<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Принтер в рабочем режиме</source>
        <translation>Printer in working mode</translation>
    </message>
    <message>
        <source>Выдача данных</source>
        <translation>Data output</translation>
    </message>
    <message>
        <source>Открытая смена, 24 часа не кончились</source>
        <translation>Open shift, 24 hours not over</translation>
    </message>
    <message>
        <source>Открытая смена, 24 часа кончились</source>
        <translation>Open shift, 24 hours over</translation>
    </message>
    <message>
        <source>Закрытая смена</source>
        <translation>Closed shift</translation>
    </message>
    <message>
        <source>Блокировка по неправильному паролю налогового инспектора</source>
        <translation>Locked by a wrong tax inspector password</translation>
    </message>
    <message>
        <source>Ожидание подтверждения ввода даты</source>
        <translation>Waiting for date confirmation</translation>
    </message>
    <message>
        <source>Разрешение изменения положения десятичной точки</source>
        <translation>Decimal point position change allowed</translation>
    </message>
    <message>
        <source>Открытый документ</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Режим разрешения технологического обнуления</source>
        <translation>Technological reset allowed</translation>
    </message>
    <message>
        <source>Тестовый прогон</source>
        <translation>Test run</translation>
    </message>
    <message>
        <source>Печать полного фиск. отчета</source>
        <translation>Printing a full fiscal report</translation>
    </message>
    <message>
        <source>Печать длинного отчета ЭКЛЗ</source>
        <translation>Printing a long EKLZ report</translation>
    </message>
    <message>
        <source>Работа с фискальным подкладным документом</source>
        <translation>Working with a fiscal slip document</translation>
    </message>
    <message>
        <source>Печать подкладного документа</source>
        <translation>Printing a slip document</translation>
    </message>
    <message>
        <source>Фискальный подкладной документ сформирован</source>
        <translation>Fiscal slip document formed</translation>
    </message>
    <message>
        <source>Бумага есть</source>
        <translation>Paper present</translation>
    </message>
    <message>
        <source>Пассивное отсутствие бумаги</source>
        <translation>Passive paper out</translation>
    </message>
    <message>
        <source>Активное отсутствие бумаги</source>
        <translation>Active paper out</translation>
    </message>
    <message>
        <source>После активного отсутствия бумаги</source>
        <translation>After active paper out</translation>
    </message>
    <message>
        <source>Фаза печати операции полных фискальных отчетов</source>
        <translation>Printing phase of full fiscal reports</translation>
    </message>
    <message>
        <source>Фаза печати операции</source>
        <translation>Operation printing phase</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
</context>
</TS>
