<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Строка для печати</source>
        <translation>String for printing</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmConnectionTest</name>
    <message>
        <source>Проверка связи</source>
        <translation>Connection check</translation>
    </message>
    <message>
        <source>Связь с ФН</source>
        <translation>Link to the FS</translation>
    </message>
    <message>
        <source>Использовать короткий запрос</source>
        <translation>Use the short status request</translation>
    </message>
    <message>
        <source>Остановка при ошибке</source>
        <translation>Stop on error</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Тест соединения</source>
        <translation>Connection test</translation>
    </message>
    <message>
        <source>Тест печатает 100 строк и выдает общее время печати.</source>
        <translation>The test prints 100 lines and shows the total printing time.</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Количество ошибок:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Скорость, команд/c:</source>
        <translation>Speed, commands/s:</translation>
    </message>
    <message>
        <source>Процент ошибок:</source>
        <translation>Error rate, %:</translation>
    </message>
    <message>
        <source>Время теста, секунд:</source>
        <translation>Test time, seconds:</translation>
    </message>
    <message>
        <source>Время команды, мс.:</source>
        <translation>Command time, ms:</translation>
    </message>
    <message>
        <source>Проверять:</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>Время теста, мс:</source>
        <translation>Test time, ms:</translation>
    </message>
    <message>
        <source>%1 (прервано: напечатано строк %2 из %3)</source>
        <translation>%1 (stopped: %2 of %3 lines printed)</translation>
    </message>
    <message>
        <source>%1 (ошибка %2: напечатано строк %3 из %4)</source>
        <translation>%1 (error %2: %3 of %4 lines printed)</translation>
    </message>
</context>
</TS>
