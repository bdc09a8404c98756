<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintBarcodePrinter</name>
    <message>
        <source>Штрихкод 2</source>
        <translation>Barcode 2</translation>
    </message>
    <message>
        <source>Выполнять отрезку</source>
        <translation>Cut paper</translation>
    </message>
    <message>
        <source>Печатать максимальную ширину</source>
        <translation>Print maximum width</translation>
    </message>
    <message>
        <source>Печать штрихкода средствами принтера</source>
        <translation>Print barcode by the printer</translation>
    </message>
    <message>
        <source>Печатать все штрих-коды</source>
        <translation>Print all barcodes</translation>
    </message>
    <message>
        <source>Данные штрихкода:</source>
        <translation>Barcode data:</translation>
    </message>
    <message>
        <source>Ширина штриха, точек:</source>
        <translation>Bar width, dots:</translation>
    </message>
    <message>
        <source>Тип штрихкода:</source>
        <translation>Barcode type:</translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation>Barcode height, dots:</translation>
    </message>
    <message>
        <source>Шрифт HRI</source>
        <translation>HRI font</translation>
    </message>
    <message>
        <source>Позиция HRI:</source>
        <translation>HRI position:</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
