<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmLoader</name>
    <message>
        <source>Загрузчик</source>
        <translation>Loader</translation>
    </message>
    <message>
        <source>Прочитать версию загрузчика</source>
        <translation>Read loader version</translation>
    </message>
</context>
</TS>
