<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPDF417</name>
    <message>
        <source>0, autoselect</source>
        <translation>0, autoselect</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Напечатать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Выполнить отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Файл не открыт</source>
        <translation>No file open</translation>
    </message>
    <message>
        <source>Печать штрих-кода PDF417 на принтере VKP80</source>
        <translation>PDF417 barcode printing on the VKP80 printer</translation>
    </message>
    <message>
        <source>Количество колонок, 0..30:</source>
        <translation>Columns, 0..30:</translation>
    </message>
    <message>
        <source>Количество рядов, 0, 3..90:</source>
        <translation>Rows, 0, 3..90:</translation>
    </message>
    <message>
        <source>Ширина модуля, 2..8:</source>
        <translation>Module width, 2..8:</translation>
    </message>
    <message>
        <source>Высота символа, 2..8:</source>
        <translation>Symbol height, 2..8:</translation>
    </message>
    <message>
        <source>Уровень коррекции ошибок:</source>
        <translation>Error correction level:</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message numerus="yes">
        <source>Файл открыт, длина %n байт</source>
        <translation>
            <numerusform>File open, %n byte long</numerusform>
            <numerusform>File open, %n bytes long</numerusform>
        </translation>
    </message>
</context>
</TS>
