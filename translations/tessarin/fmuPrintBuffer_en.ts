<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintBuffer</name>
    <message>
        <source>Буфер</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Без изменений</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Только текст</source>
        <translation>Text only</translation>
    </message>
    <message>
        <source>Все символы</source>
        <translation>All characters</translation>
    </message>
    <message>
        <source>Очистить буфер печати</source>
        <translation>Clear print buffer</translation>
    </message>
    <message>
        <source>Получить количество строк</source>
        <translation>Get line count</translation>
    </message>
    <message>
        <source>Получить строку по номеру</source>
        <translation>Get line by number</translation>
    </message>
    <message>
        <source>Получить весь буфер</source>
        <translation>Get whole buffer</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Номер строки:</source>
        <translation>Line number:</translation>
    </message>
    <message>
        <source>Формат строки:</source>
        <translation>Line format:</translation>
    </message>
    <message>
        <source>Количество строк в буфере печати</source>
        <translation>Lines in the print buffer</translation>
    </message>
    <message>
        <source>Количество напечатаных строк</source>
        <translation>Lines printed</translation>
    </message>
</context>
</TS>
