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
</context>
</TS>
