<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmKKTParamsJ4</name>
    <message>
        <source>Сохранить параметры ФР (J4)</source>
        <translation>Save device parameters (J4)</translation>
    </message>
    <message>
        <source>Нажмите &quot;Далее&quot;, чтобы сохранить параметры ФР</source>
        <translation>Press &quot;Next&quot; to save the device parameters</translation>
    </message>
    <message>
        <source>Код завода:</source>
        <translation>Factory code:</translation>
    </message>
    <message>
        <source>Номер автомата:</source>
        <translation>Vending machine number:</translation>
    </message>
    <message>
        <source>Модель ФН:</source>
        <translation>FN model:</translation>
    </message>
    <message>
        <source>Сохранить параметры ФР</source>
        <translation>Save device parameters</translation>
    </message>
</context>
</TS>
