<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNTag</name>
    <message>
        <source>Теги ОФД</source>
        <translation>OFD tags</translation>
    </message>
    <message>
        <source>0. Тип Byte</source>
        <translation>0. Type Byte</translation>
    </message>
    <message>
        <source>1. Тип Uint16</source>
        <translation>1. Type Uint16</translation>
    </message>
    <message>
        <source>2. Тип UInt32</source>
        <translation>2. Type UInt32</translation>
    </message>
    <message>
        <source>3. Тип VLN</source>
        <translation>3. Type VLN</translation>
    </message>
    <message>
        <source>11. Тип FVLN</source>
        <translation>11. Type FVLN</translation>
    </message>
    <message>
        <source>5. Тип &quot;битовое поле&quot;</source>
        <translation>5. Type &quot;bit field&quot;</translation>
    </message>
    <message>
        <source>6. Тип UnixTime&quot;</source>
        <translation>6. Type UnixTime&quot;</translation>
    </message>
    <message>
        <source>7. Тип &quot;строка&quot;&quot;</source>
        <translation>7. Type &quot;string&quot;&quot;</translation>
    </message>
    <message>
        <source>8. Тип STLV</source>
        <translation>8. Type STLV</translation>
    </message>
    <message>
        <source>9. Тип ByteArray</source>
        <translation>9. Type ByteArray</translation>
    </message>
    <message>
        <source>Отправить тег</source>
        <translation>Send tag</translation>
    </message>
    <message>
        <source>Отпр. тег привязанный к операции</source>
        <translation>Send tag bound to operation</translation>
    </message>
    <message>
        <source>Получить описание тега</source>
        <translation>Get tag description</translation>
    </message>
    <message>
        <source>Текущие дата и время</source>
        <translation>Current date and time</translation>
    </message>
    <message>
        <source>Номер тега:</source>
        <translation>Tag number:</translation>
    </message>
    <message>
        <source>Тип тега:</source>
        <translation>Tag type:</translation>
    </message>
    <message>
        <source>Значение тега целое:</source>
        <translation>Integer tag value:</translation>
    </message>
    <message>
        <source>Значение тега строка:</source>
        <translation>String tag value:</translation>
    </message>
    <message>
        <source>Значение тега FVLN:</source>
        <translation>FVLN tag value:</translation>
    </message>
    <message>
        <source>Значение тега BIN:</source>
        <translation>BIN tag value:</translation>
    </message>
    <message>
        <source>Длина значеня тега, байт:</source>
        <translation>Tag value length, bytes:</translation>
    </message>
    <message>
        <source>Значение тега дата и время:</source>
        <translation>Date and time tag value:</translation>
    </message>
    <message>
        <source>Описание:</source>
        <translation>Description:</translation>
    </message>
</context>
</TS>
