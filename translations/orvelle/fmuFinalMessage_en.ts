<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmFinalMessage</name>
    <message>
        <source>Завершение</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Все шаги выполнены. <byte value="xd"/>
Нажмите &quot;Далее&quot; для возврата в начало</source>
        <translation>All steps are done. <byte value="xd"/>
Click &quot;Next&quot; to return to the start</translation>
    </message>
</context>
</TS>
