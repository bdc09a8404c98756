<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTotalizers</name>
    <message>
        <source>Регистры</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>Операционный регистр</source>
        <translation>Operation register</translation>
    </message>
    <message>
        <source>Денежный регистр</source>
        <translation>Cash register</translation>
    </message>
    <message>
        <source>Денежный регистр (K)</source>
        <translation>Cash register (K)</translation>
    </message>
    <message>
        <source>Номер регистра:</source>
        <translation>Register number:</translation>
    </message>
    <message>
        <source>Название регистра:</source>
        <translation>Register name:</translation>
    </message>
    <message>
        <source>Содержимое регистра:</source>
        <translation>Register contents:</translation>
    </message>
</context>
</TS>
