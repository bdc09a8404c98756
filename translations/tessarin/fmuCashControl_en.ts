<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmCashControl</name>
    <message>
        <source>все интерфейсы</source>
        <translation>all interfaces</translation>
    </message>
    <message>
        <source>Открыть порт</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>Закрыть порт</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отображать данные</source>
        <translation>Show data</translation>
    </message>
    <message>
        <source>Кодировка CP866</source>
        <translation>CP866 encoding</translation>
    </message>
    <message>
        <source>Протокол:</source>
        <translation>Protocol:</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Количество пакетов: </source>
        <translation>Packets: </translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Подключен %1:%2</source>
        <translation>Connected %1:%2</translation>
    </message>
    <message>
        <source>Отключен %1:%2</source>
        <translation>Disconnected %1:%2</translation>
    </message>
    <message>
        <source>Подключено клиентов: %1 (предел); новые подключения ждут</source>
        <translation>%1 clients connected (the limit); new connections wait</translation>
    </message>
    <message>
        <source>клиентов: %1</source>
        <translation>clients: %1</translation>
    </message>
    <message>
        <source>Порт не открыт</source>
        <translation>The port is not open</translation>
    </message>
    <message>
        <source>Открыт порт %1 %2:%3</source>
        <translation>Port open: %1 %2:%3</translation>
    </message>
    <message>
        <source>Порт закрыт</source>
        <translation>Port closed</translation>
    </message>
    <message>
        <source>Текстовый файл (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>Данные от %1:%2</source>
        <translation>Data from %1:%2</translation>
    </message>
    <message>
        <source>Ошибка приёма: %1</source>
        <translation>Receive error: %1</translation>
    </message>
    <message>
        <source>Сохранены не все строки: строки, полученные после ошибки временного файла, не сохранены (%1).</source>
        <translation>Not every line was saved: the lines received after the temporary file failed were not kept (%1).</translation>
    </message>
    <message>
        <source>Старых строк не показано: %1 (&quot;Сохранить&quot; записывает все строки, полученные после очистки)</source>
        <translation>Older lines not shown: %1 (&quot;Save&quot; writes every line received since the last clear)</translation>
    </message>
    <message>
        <source>строки, полученные после ошибки временного файла, не сохраняются: %1</source>
        <translation>lines received after the temporary file failed are not kept: %1</translation>
    </message>
</context>
</TS>
