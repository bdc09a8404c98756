<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::Tfm2DBarcode</name>
    <message>
        <source>2D штрихкод</source>
        <translation>2D barcode</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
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
        <source>Отложенная печать</source>
        <translation>Delayed print</translation>
    </message>
    <message>
        <source>Печать штрихкода из файла</source>
        <translation>Barcode from file</translation>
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
        <source>Загрузить данные</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Распечатать ШК</source>
        <translation>Print barcode</translation>
    </message>
    <message>
        <source>Печать штрихкода из строки</source>
        <translation>Barcode from text</translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>Длина данных:</source>
        <translation>Data length:</translation>
    </message>
    <message>
        <source>Начальный блок:</source>
        <translation>Start block:</translation>
    </message>
    <message>
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Не используется</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>Версия, 0=авто:</source>
        <translation>Version, 0=auto:</translation>
    </message>
    <message>
        <source>Маска, 0=авто:</source>
        <translation>Mask, 0=auto:</translation>
    </message>
    <message>
        <source>Размер точки, 3-8:</source>
        <translation>Dot size, 3-8:</translation>
    </message>
    <message>
        <source>Ур. коррекц. ошибок, 0-3:</source>
        <translation>Error correction level, 0-3:</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Количество рядов:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Ширина:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Ур. коррекц. ошибок:</source>
        <translation>Error correction level:</translation>
    </message>
    <message>
        <source>Схема кодирования:</source>
        <translation>Encoding scheme:</translation>
    </message>
    <message>
        <source>Поворот:</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>Размер точки:</source>
        <translation>Dot size:</translation>
    </message>
    <message>
        <source>Размер символа:</source>
        <translation>Symbol size:</translation>
    </message>
    <message>
        <source>ЕГАИС</source>
        <translation>EGAIS</translation>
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
