<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmSelectFNDocumentRange</name>
    <message>
        <source>Выберите диапазон документов</source>
        <translation>Choose a document range</translation>
    </message>
    <message>
        <source>Выберите диапазон документов:</source>
        <translation>Choose a document range:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>В ФН доступно %n документов</source>
        <translation>
            <numerusform>The FN holds %n document</numerusform>
            <numerusform>The FN holds %n documents</numerusform>
        </translation>
    </message>
    <message>
        <source>В ФН нет документов</source>
        <translation>The FN holds no documents</translation>
    </message>
</context>
</TS>
