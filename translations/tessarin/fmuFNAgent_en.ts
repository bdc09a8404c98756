<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TfmFNAgent</name>
    <message>
        <source>Агент</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Передавать теги в составе позиции</source>
        <translation>Send tags as part of the item</translation>
    </message>
    <message>
        <source>Передавать теги в составе документа</source>
        <translation>Send tags as part of the document</translation>
    </message>
    <message>
        <source>Признак агента</source>
        <translation>Agent flag</translation>
    </message>
    <message>
        <source>Банк. пл. агент</source>
        <translation>Bank paying agent</translation>
    </message>
    <message>
        <source>Банк. пл. субагент</source>
        <translation>Bank paying subagent</translation>
    </message>
    <message>
        <source>Пл. агент</source>
        <translation>Paying agent</translation>
    </message>
    <message>
        <source>Пл. субагент</source>
        <translation>Paying subagent</translation>
    </message>
    <message>
        <source>Поверенный</source>
        <translation>Attorney</translation>
    </message>
    <message>
        <source>Комиссионер</source>
        <translation>Commission agent</translation>
    </message>
    <message>
        <source>Передавать тег %1</source>
        <translation>Send tag %1</translation>
    </message>
    <message>
        <source>Данные агента</source>
        <translation>Agent data</translation>
    </message>
    <message>
        <source>Тел. оператора перевода*:</source>
        <translation>Transfer operator phone*:</translation>
    </message>
    <message>
        <source>Опер. плат. агента:</source>
        <translation>Paying agent operation:</translation>
    </message>
    <message>
        <source>Тел. плат. агента*:</source>
        <translation>Paying agent phone*:</translation>
    </message>
    <message>
        <source>Тел. опер. по приему плат.*:</source>
        <translation>Payment operator phone*:</translation>
    </message>
    <message>
        <source>Наим. операт. перевода:</source>
        <translation>Transfer operator name:</translation>
    </message>
    <message>
        <source>Адр. операт. перевода:</source>
        <translation>Transfer operator address:</translation>
    </message>
    <message>
        <source>ИНН операт. перевода:</source>
        <translation>Transfer operator INN:</translation>
    </message>
    <message>
        <source>Данные поставщика</source>
        <translation>Supplier data</translation>
    </message>
    <message>
        <source>Тел. поставщика*:</source>
        <translation>Supplier phone*:</translation>
    </message>
    <message>
        <source>Наим. поставщика:</source>
        <translation>Supplier name:</translation>
    </message>
    <message>
        <source>ИНН поставщика:</source>
        <translation>Supplier INN:</translation>
    </message>
    <message>
        <source>* Можно указать несколько телефонных номеров, разделив их запятой</source>
        <translation>* Several phone numbers can be given, separated by commas</translation>
    </message>
    <message>
        <source>Передать признак агента</source>
        <translation>Send agent flag</translation>
    </message>
    <message>
        <source>Передать данные агента</source>
        <translation>Send agent data</translation>
    </message>
    <message>
        <source>Передать ИНН поставщика</source>
        <translation>Send supplier INN</translation>
    </message>
    <message>
        <source>Передать данные поставщика</source>
        <translation>Send supplier data</translation>
    </message>
    <message>
        <source>Передавать</source>
        <translation>Send</translation>
    </message>
</context>
</TS>
