<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmCloseFN</name>
    <message>
        <source>Закрытие архива ФН</source>
        <translation>Closing the FN archive</translation>
    </message>
    <message>
        <source>Код завода:</source>
        <translation>Factory code:</translation>
    </message>
    <message>
        <source>Сохранить в формате J4...</source>
        <translation>Save in J4 format...</translation>
    </message>
    <message>
        <source>Ошибка при закрытии архива ФН: %1, %2</source>
        <translation>Error closing the FN archive: %1, %2</translation>
    </message>
    <message>
        <source>Архив ФН успешно закрыт </source>
        <translation>The FN archive has been closed </translation>
    </message>
    <message>
        <source>Сохранить в формате J4</source>
        <translation>Save in J4 format</translation>
    </message>
    <message>
        <source>Выполняется закрытие архива ФН, прервать его нельзя.<byte value="xd"/>
Дождитесь его завершения: будет показан его результат, после чего окно можно закрыть.</source>
        <translation>The FN archive is being closed; this cannot be interrupted.<byte value="xd"/>
Wait for it to end: its result will be shown, after which the window can be closed.</translation>
    </message>
</context>
</TS>
