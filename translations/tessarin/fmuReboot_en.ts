<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmReboot</name>
    <message>
        <source>Перезагрузка</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Перезагрузить ККТ</source>
        <translation>Reboot register</translation>
    </message>
</context>
</TS>
