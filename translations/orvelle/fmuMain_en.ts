<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmMain</name>
    <message>
        <source>Настройки драйвера</source>
        <translation>Driver settings</translation>
    </message>
    <message>
        <source>Вернуться в начало</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>&lt; Назад</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Далее &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Орвелль %1 (64-bit)</source>
        <translation>Orvelle %1 (64-bit)</translation>
    </message>
</context>
</TS>
