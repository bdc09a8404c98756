<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmRNM</name>
    <message>
        <source>РНМ</source>
        <translation>RNM</translation>
    </message>
    <message>
        <source>Запросить зав. номер</source>
        <translation>Read serial number</translation>
    </message>
    <message>
        <source>Сгенерировать РНМ</source>
        <translation>Generate RNM</translation>
    </message>
    <message>
        <source>Номер ККТ (макс. 10 симв.):</source>
        <translation>Register number (max. 10 chars):</translation>
    </message>
    <message>
        <source>ИНН (макс. 12 симв.):</source>
        <translation>INN (max. 12 chars):</translation>
    </message>
    <message>
        <source>Зав. Номер ККТ (макс 20 симв.):</source>
        <translation>Register serial number (max. 20 chars):</translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation>RNM:</translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot; может содержать только цифры</source>
        <translation>The field &quot;%1&quot; may hold digits only</translation>
    </message>
    <message>
        <source>Номер ККТ</source>
        <translation>Register number</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <source>Зав. Номер ККТ</source>
        <translation>Register serial number</translation>
    </message>
</context>
</TS>
