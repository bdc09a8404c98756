<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmReasonCodes</name>
    <message>
        <source>Коды причин изменения сведений о ККТ</source>
        <translation>Reason codes for changes of the register&apos;s data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Расширенные коды причин изменения сведений о ККТ - 32-битная маска: значение %1 слишком велико</source>
        <translation>The extended reason codes are a 32-bit mask: the value %1 is too large</translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>
Не выбрана ни один из расширенных кодов<byte value="xd"/>
причин изменения сведений о ККТ.<byte value="xd"/>
Если причины нет в списке, укажите &quot;31. Иные причины&quot;</source>
        <translation>Attention!<byte value="xd"/>
No extended reason code<byte value="xd"/>
of register data changes is chosen.<byte value="xd"/>
If the reason is not listed, choose &quot;31. Other reasons&quot;</translation>
    </message>
</context>
</TS>
