<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Укажите имя компьютера</source>
        <translation>Choose the computer name</translation>
    </message>
    <message>
        <source>Объект драйвера используется выполняющейся операцией: дождитесь её окончания или остановите её</source>
        <translation>The driver object is in use by a running operation: wait for it to end or stop it</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmPrintServer</name>
    <message>
        <source>Сервер печати</source>
        <translation>Print server</translation>
    </message>
    <message>
        <source>Подключиться к серверу</source>
        <translation>Connect to server</translation>
    </message>
    <message>
        <source>Отключиться от сервера</source>
        <translation>Disconnect from server</translation>
    </message>
    <message>
        <source>Занять порт</source>
        <translation>Lock port</translation>
    </message>
    <message>
        <source>Освободить порт</source>
        <translation>Unlock port</translation>
    </message>
    <message>
        <source>Освободить порт (администратор)</source>
        <translation>Unlock port (administrator)</translation>
    </message>
    <message>
        <source>Освободить порты (администратор)</source>
        <translation>Unlock ports (administrator)</translation>
    </message>
    <message>
        <source>Создать драйвер</source>
        <translation>Create driver</translation>
    </message>
    <message>
        <source>Удалить драйвер</source>
        <translation>Delete driver</translation>
    </message>
    <message>
        <source>Имя компьютера:</source>
        <translation>Computer name:</translation>
    </message>
    <message>
        <source>COM порт:</source>
        <translation>COM port:</translation>
    </message>
</context>
</TS>
