<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTest</name>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Открытие/отмена чека</source>
        <translation>Receipt open/cancel</translation>
    </message>
    <message>
        <source>Останавливать при ошибке</source>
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
        <source>Число повторов:</source>
        <translation>Repeat count:</translation>
    </message>
    <message>
        <source>Количество повторов:</source>
        <translation>Repetitions:</translation>
    </message>
    <message>
        <source>Кол-во ошибок:</source>
        <translation>Errors:</translation>
    </message>
    <message>
        <source>Выполнено:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Ошибка: </source>
        <translation>Error: </translation>
    </message>
</context>
</TS>
