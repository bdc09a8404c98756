<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintImage</name>
    <message>
        <source>Не удалось прочитать изображение &quot;%1&quot;: %2</source>
        <translation>Cannot read the image &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Монохромизировать1</source>
        <translation>Monochrome 1</translation>
    </message>
    <message>
        <source>Монохромизировать2</source>
        <translation>Monochrome 2</translation>
    </message>
    <message>
        <source>Загрузка изображения</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Расширенная загрузка</source>
        <translation>Extended load</translation>
    </message>
    <message>
        <source>Загрузка одной командой</source>
        <translation>Load in one command</translation>
    </message>
    <message>
        <source>Загрузка графики 512</source>
        <translation>Load graphics 512</translation>
    </message>
    <message>
        <source>Буфер расшир. графики</source>
        <translation>Extended graphics buffer</translation>
    </message>
    <message>
        <source>Буфер графики 512</source>
        <translation>512 graphics buffer</translation>
    </message>
    <message>
        <source>Печать изображения</source>
        <translation>Print image</translation>
    </message>
    <message>
        <source>Расширенная печать</source>
        <translation>Extended print</translation>
    </message>
    <message>
        <source>Печать с масштабир.</source>
        <translation>Print scaled</translation>
    </message>
    <message>
        <source>Печать графики 512</source>
        <translation>Print graphics 512</translation>
    </message>
    <message>
        <source>Размер изображения:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Графический буфер:</source>
        <translation>Graphics buffer:</translation>
    </message>
    <message>
        <source>№ первой строки:</source>
        <translation>First line no.:</translation>
    </message>
    <message>
        <source>№ посл. строки:</source>
        <translation>Last line no.:</translation>
    </message>
    <message>
        <source>Коэф. верт. масшт.:</source>
        <translation>Vertical scale:</translation>
    </message>
    <message>
        <source>Коэф. гориз. масшт.:</source>
        <translation>Horizontal scale:</translation>
    </message>
    <message>
        <source>Error %1: %2
<byte value="xd"/>Continue?</source>
        <translation>Error %1: %2
<byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Открыть изображение</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Максимальная длина команды устройства (%1 байт) не вмещает ни одной строки графики: нужно не менее 50 байт</source>
        <translation>The device&apos;s maximum command length (%1 bytes) holds no graphics line: at least 50 bytes are needed</translation>
    </message>
    <message>
        <source>Изображения (%1)</source>
        <translation>Pictures (%1)</translation>
    </message>
</context>
</TS>
