<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmOpenRegParamsJ4</name>
    <message>
        <source>Нажмите &quot;Далее&quot;, чтобы выбрать файл с параметрами регистрации</source>
        <translation>Press &quot;Next&quot; to choose the registration parameter file</translation>
    </message>
    <message>
        <source>Открыть файл с параметрами</source>
        <translation>Open parameter file</translation>
    </message>
    <message>
        <source>Открыть файл с параметрами (J4)</source>
        <translation>Open parameter file (J4)</translation>
    </message>
</context>
</TS>
