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
    <message>
        <source>Регистрация ККТ уже выполнена.<byte value="xd"/>
Выполнить регистрацию еще раз?</source>
        <translation>The register is registered already.<byte value="xd"/>
Register it once more?</translation>
    </message>
    <message>
        <source>Перерегистрация ККТ уже выполнена.<byte value="xd"/>
Выполнить перерегистрацию еще раз?</source>
        <translation>The register is re-registered already.<byte value="xd"/>
Re-register it once more?</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Выполняется регистрация ККТ, прервать ее нельзя.<byte value="xd"/>
Дождитесь ее завершения: будет показан ее результат, после чего окно можно закрыть.</source>
        <translation>The cash register is being registered; this cannot be interrupted.<byte value="xd"/>
Wait for it to end: its result will be shown, after which the window can be closed.</translation>
    </message>
    <message>
        <source>Выполняется перерегистрация ККТ, прервать ее нельзя.<byte value="xd"/>
Дождитесь ее завершения: будет показан ее результат, после чего окно можно закрыть.</source>
        <translation>The cash register is being re-registered; this cannot be interrupted.<byte value="xd"/>
Wait for it to end: its result will be shown, after which the window can be closed.</translation>
    </message>
</context>
</TS>
