<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintTest</name>
    <message>
        <source>Тесты</source>
        <translation>Tests</translation>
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
        <source>Остановка при ошибке</source>
        <translation>Stop on error</translation>
    </message>
    <message>
        <source>Тест скорости печати</source>
        <translation>Print speed test</translation>
    </message>
    <message>
        <source>Тест печати шрифтов</source>
        <translation>Font print test</translation>
    </message>
    <message>
        <source>Печать с блокировкой</source>
        <translation>Printing with lock</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Количество ошибок:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Скорость, команд/c:</source>
        <translation>Speed, commands/s:</translation>
    </message>
    <message>
        <source>Процент ошибок:</source>
        <translation>Error rate, %:</translation>
    </message>
    <message>
        <source>Время теста, секунд:</source>
        <translation>Test time, s:</translation>
    </message>
    <message>
        <source>Время команды, мс.:</source>
        <translation>Command time, ms:</translation>
    </message>
    <message>
        <source>Скорость печати</source>
        <translation>Print speed</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Number of lines:</translation>
    </message>
    <message>
        <source>Скорость печати, строк/сек:</source>
        <translation>Print speed, lines/s:</translation>
    </message>
    <message>
        <source>%1: Строка для печати(ID:%2)</source>
        <translation>%1: Line to print (ID:%2)</translation>
    </message>
    <message>
        <source>Строка </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
</context>
</TS>
