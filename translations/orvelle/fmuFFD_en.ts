<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmFFD</name>
    <message>
        <source>Версия ФФД</source>
        <translation>FFD version</translation>
    </message>
    <message>
        <source>Укажите нужные параметры и нажмите &quot;Далее&quot;</source>
        <translation>Set the parameters and click &quot;Next&quot;</translation>
    </message>
    <message>
        <source>Версия ФФД:</source>
        <translation>FFD version:</translation>
    </message>
    <message>
        <source>ФФД 1.05</source>
        <translation>FFD 1.05</translation>
    </message>
    <message>
        <source>ФФД 1.2</source>
        <translation>FFD 1.2</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Установленная в ККТ версия прошивки<byte value="xd"/>
скорее всего несовместима ФФД 1.2<byte value="xd"/>
Вы уверены, что хотите продолжить?</source>
        <translation>The firmware installed in the register<byte value="xd"/>
is most likely incompatible with FFD 1.2<byte value="xd"/>
Are you sure you want to continue?</translation>
    </message>
</context>
</TS>
