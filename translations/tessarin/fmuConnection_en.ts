<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TfmConnection</name>
    <message>
        <source>Связь</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>TCP порт (код):</source>
        <translation>TCP port (code):</translation>
    </message>
    <message>
        <source>TCP порт:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <source>Устройство подключено</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>Установить связь</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Разорвать связь</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Получить параметры</source>
        <translation>Get parameters</translation>
    </message>
    <message>
        <source>Установить параметры</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <source>Ожидать подключения</source>
        <translation>Wait for connection</translation>
    </message>
    <message>
        <source>Ожидать завершения печати</source>
        <translation>Wait for printing to end</translation>
    </message>
    <message>
        <source>Ожидать закрытия чека</source>
        <translation>Wait for the receipt to close</translation>
    </message>
    <message>
        <source>Интерфейс:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>Таймаут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <source>Таймаут ожидания:</source>
        <translation>Wait timeout:</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>TCP socket</source>
        <translation>TCP socket</translation>
    </message>
    <message>
        <source>Порт %1 не имеет точного кода: код %2 означает порт %3. Связь устанавливается с портом %1.</source>
        <translation>Port %1 has no exact code: code %2 means port %3. The connection is made with port %1.</translation>
    </message>
    <message>
        <source>Код %1 означает порт %2.</source>
        <translation>Code %1 means port %2.</translation>
    </message>
</context>
</TS>
