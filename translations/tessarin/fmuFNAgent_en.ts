<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TfmFNAgent</name>
    <message>
        <location filename="../../pages/fiscal/fmuFNAgent.cpp" line="+100"/>
        <location line="+12"/>
        <source>Агент</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Передавать теги в составе позиции</source>
        <translation>Send tags as part of the item</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Передавать теги в составе документа</source>
        <translation>Send tags as part of the document</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Признак агента</source>
        <translation>Agent flag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Банк. пл. агент</source>
        <translation>Bank paying agent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Банк. пл. субагент</source>
        <translation>Bank paying subagent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Пл. агент</source>
        <translation>Paying agent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пл. субагент</source>
        <translation>Paying subagent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Поверенный</source>
        <translation>Attorney</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Комиссионер</source>
        <translation>Commission agent</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Передавать тег %1</source>
        <translation>Send tag %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Данные агента</source>
        <translation>Agent data</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Тел. оператора перевода*:</source>
        <translation>Transfer operator phone*:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Опер. плат. агента:</source>
        <translation>Paying agent operation:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тел. плат. агента*:</source>
        <translation>Paying agent phone*:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тел. опер. по приему плат.*:</source>
        <translation>Payment operator phone*:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наим. операт. перевода:</source>
        <translation>Transfer operator name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Адр. операт. перевода:</source>
        <translation>Transfer operator address:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ИНН операт. перевода:</source>
        <translation>Transfer operator INN:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Данные поставщика</source>
        <translation>Supplier data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Тел. поставщика*:</source>
        <translation>Supplier phone*:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наим. поставщика:</source>
        <translation>Supplier name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ИНН поставщика:</source>
        <translation>Supplier INN:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>* Можно указать несколько телефонных номеров, разделив их запятой</source>
        <translation>* Several phone numbers can be given, separated by commas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Передать признак агента</source>
        <translation>Send agent flag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Передать данные агента</source>
        <translation>Send agent data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Передать ИНН поставщика</source>
        <translation>Send supplier INN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Передать данные поставщика</source>
        <translation>Send supplier data</translation>
    </message>
</context>
</TS>
