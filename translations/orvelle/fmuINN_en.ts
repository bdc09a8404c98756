<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmINN</name>
    <message>
        <source>Введите ИНН и РНМ ККТ</source>
        <translation>Enter the INN and the register&apos;s RNM</translation>
    </message>
    <message>
        <source>Нажмите &quot;Далее&quot; для продолжения</source>
        <translation>Click &quot;Next&quot; to continue</translation>
    </message>
    <message>
        <source>Внимание! Менять ИНН и РНМ при перерегистрации без замены ФН нельзя!</source>
        <translation>Attention! The INN and RNM cannot be changed in a re-registration without a new fiscal storage!</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>INN:</translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation>RNM:</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Введен некорректный РНМ для данной ККТ<byte value="xd"/>
Все равно продолжить?</source>
        <translation>The RNM does not fit this register<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Введен некорректный ИНН!</source>
        <translation>The INN is invalid!</translation>
    </message>
    <message>
        <source>Введите РНМ!</source>
        <translation>Enter the RNM!</translation>
    </message>
</context>
</TS>
