<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmBeforeCloseFN</name>
    <message>
        <source>Закрытие архива ФН</source>
        <translation>Closing the FN archive</translation>
    </message>
    <message>
        <source>Введите имя и должность кассира и нажмите &quot;Далее&quot;, <byte value="xd"/>
чтобы закрыть архив ФН</source>
        <translation>Enter the cashier&apos;s name and position and press &quot;Next&quot; <byte value="xd"/>
to close the FN archive</translation>
    </message>
    <message>
        <source>Имя и должность кассира:</source>
        <translation>Cashier&apos;s name and position:</translation>
    </message>
    <message>
        <source>Введите имя и должность кассира</source>
        <translation>Enter the cashier&apos;s name and position</translation>
    </message>
    <message>
        <source>Архив ФН закрыт.<byte value="xd"/>
Нажмите &quot;Далее&quot;, чтобы увидеть результат закрытия</source>
        <translation>The FN archive is closed.<byte value="xd"/>
Press &quot;Next&quot; to see the result of the closing</translation>
    </message>
</context>
</TS>
