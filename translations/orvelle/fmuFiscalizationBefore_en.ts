<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmFiscalizationBefore</name>
    <message>
        <source>Регистрация ККТ</source>
        <translation>Register registration</translation>
    </message>
    <message>
        <source>Будет произведена регистрация ККТ со следующими параметрами:</source>
        <translation>The register will be registered with these parameters:</translation>
    </message>
    <message>
        <source>Будет произведена перерегистрация ККТ со следующими параметрами:</source>
        <translation>The register will be re-registered with these parameters:</translation>
    </message>
</context>
</TS>
