<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmSearchDevice</name>
    <message>
        <source>Поиск устройств</source>
        <translation>Device search</translation>
    </message>
    <message>
        <source>Поиск устройств...</source>
        <translation>Searching for devices...</translation>
    </message>
    <message>
        <source>Остановить поиск</source>
        <translation>Stop search</translation>
    </message>
    <message>
        <source>Повторить поиск</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>Выберите устройство и нажмите &quot;Далее...&quot;</source>
        <translation>Choose a device and press &quot;Next...&quot;</translation>
    </message>
    <message>
        <source>Поиск завершен</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <source>Поиск устройств..</source>
        <translation>Searching for devices...</translation>
    </message>
    <message>
        <source>Выберите устройство в списке</source>
        <translation>Choose a device in the list</translation>
    </message>
    <message>
        <source>Прошивка ККТ устарела (%1).<byte value="xd"/>
 Требуется обновить прошивку</source>
        <translation>The register firmware is outdated (%1).<byte value="xd"/>
 Please update the firmware</translation>
    </message>
    <message>
        <source>Поиск остановлен</source>
        <translation>Search stopped</translation>
    </message>
</context>
</TS>
