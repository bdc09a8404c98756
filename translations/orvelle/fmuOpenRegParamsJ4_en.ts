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
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Рег. номер ККТ из файла параметров (%1) некорректен для данной ККТ<byte value="xd"/>
Все равно продолжить?</source>
        <translation>The registration number from the parameter file (%1) is invalid for this cash register<byte value="xd"/>
Continue anyway?</translation>
    </message>
</context>
</TS>
