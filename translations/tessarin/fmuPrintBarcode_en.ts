<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintBarcode</name>
    <message>
        <source>Штрихкод</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>0. Code128A (только линии)</source>
        <translation>0. Code128A (lines only)</translation>
    </message>
    <message>
        <source>1. Code128B (только линии)</source>
        <translation>1. Code128B (lines only)</translation>
    </message>
    <message>
        <source>2. Code128C (только линии)</source>
        <translation>2. Code128C (lines only)</translation>
    </message>
    <message>
        <source>3. QR Code (только графика)</source>
        <translation>3. QR Code (graphics only)</translation>
    </message>
    <message>
        <source>10. PDF417 (только графика)</source>
        <translation>10. PDF417 (graphics only)</translation>
    </message>
    <message>
        <source>11. AZTEC (только графика)</source>
        <translation>11. AZTEC (graphics only)</translation>
    </message>
    <message>
        <source>не печатать</source>
        <translation>do not print</translation>
    </message>
    <message>
        <source>под штрихкодом</source>
        <translation>below the barcode</translation>
    </message>
    <message>
        <source>над штрихкодом</source>
        <translation>above the barcode</translation>
    </message>
    <message>
        <source>под и над штрихкодом</source>
        <translation>below and above the barcode</translation>
    </message>
    <message>
        <source>Переворачивать байты</source>
        <translation>Swap bytes</translation>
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
        <source>Печать штрихкода (EAN13)</source>
        <translation>Print barcode (EAN13)</translation>
    </message>
    <message>
        <source>Печать штрихкода линией</source>
        <translation>Print barcode as line</translation>
    </message>
    <message>
        <source>Печать штрихкода графикой</source>
        <translation>Print barcode as graphics</translation>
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
        <source>Выравнивание:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Печать текста:</source>
        <translation>Print text:</translation>
    </message>
    <message>
        <source>Высота штрихкода, точек:</source>
        <translation>Barcode height, dots:</translation>
    </message>
    <message>
        <source>Номер первой линии:</source>
        <translation>First line number:</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
</context>
</TS>
