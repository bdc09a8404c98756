<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmResetSettings</name>
    <message>
        <source>Обнуление</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Технологическое обнуление</source>
        <translation>Technological reset</translation>
    </message>
    <message>
        <source>Общее гашение</source>
        <translation>General clearing</translation>
    </message>
    <message>
        <source>Инициализировать EEPROM</source>
        <translation>Initialize EEPROM</translation>
    </message>
    <message>
        <source>(для Белорусского ФР)</source>
        <translation>(for Belarusian registers)</translation>
    </message>
</context>
</TS>
