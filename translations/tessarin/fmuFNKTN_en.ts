<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Нераспознанный код (0)</source>
        <translation>Unrecognised code (0)</translation>
    </message>
    <message>
        <source>Массив информации шк товара. Длина до 30 байт</source>
        <translation>Goods barcode data. Up to 30 bytes</translation>
    </message>
    <message>
        <source>Код EAN-8, UPC-E (17672)</source>
        <translation>EAN-8, UPC-E code (17672)</translation>
    </message>
    <message>
        <source>Код товара в кодировке EAN-8 в формате ASCII. 8 цифр</source>
        <translation>Goods code as EAN-8 in ASCII. 8 digits</translation>
    </message>
    <message>
        <source>Код EAN-13, UPC-A (17677)</source>
        <translation>EAN-13, UPC-A code (17677)</translation>
    </message>
    <message>
        <source>Код товара в кодировке EAN-13 в формате ASCII. 13 цифр</source>
        <translation>Goods code as EAN-13 in ASCII. 13 digits</translation>
    </message>
    <message>
        <source>Код ITF-14 (18702)</source>
        <translation>ITF-14 code (18702)</translation>
    </message>
    <message>
        <source>Код товара в кодировке ITF-14 в формате ASCII. 14 цифр</source>
        <translation>Goods code as ITF-14 in ASCII. 14 digits</translation>
    </message>
    <message>
        <source>Код GS1 Data Matrix (17485)</source>
        <translation>GS1 Data Matrix code (17485)</translation>
    </message>
    <message>
        <source>Серийный номер (и GTIN)</source>
        <translation>Serial number (and GTIN)</translation>
    </message>
    <message>
        <source>Код мехового изделия (21062)</source>
        <translation>Fur product code (21062)</translation>
    </message>
    <message>
        <source>Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)</source>
        <translation>Fur product code. 20 characters (CC-DDDDDD-CCCCCCCCCC)</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 PDF14 (50452)</source>
        <translation>EGAIS 2.0 PDF14 code (50452)</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)</source>
        <translation>EGAIS 2.0 code in ASCII. 23 characters (9th to 31st of 68)</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 Data Matrix (50462)</source>
        <translation>EGAIS 3.0 Data Matrix code (50462)</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150</source>
        <translation>EGAIS 3.0 code in ASCII. First 14 characters of 150</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFNKTN</name>
    <message>
        <source>КТ</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>Интерпретировать как ASCII</source>
        <translation>Interpret as ASCII</translation>
    </message>
    <message>
        <source>Интерпретировать как HEX</source>
        <translation>Interpret as HEX</translation>
    </message>
    <message>
        <source>Передать КТ</source>
        <translation>Send item code</translation>
    </message>
    <message>
        <source>Тип маркировки:</source>
        <translation>Marking type:</translation>
    </message>
    <message>
        <source>GTIN:</source>
        <translation>GTIN:</translation>
    </message>
</context>
</TS>
