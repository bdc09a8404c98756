<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmCalculationStateReport</name>
    <message>
        <source>Отчет о текущем состоянии расчетов</source>
        <translation>Settlement status report</translation>
    </message>
    <message>
        <source>Нажмите &quot;Далее&quot; чтобы распечатать отчет о состоянии расчетов</source>
        <translation>Press &quot;Next&quot; to print the settlement status report</translation>
    </message>
    <message>
        <source>Отчет успешно распечатан</source>
        <translation>The report has been printed</translation>
    </message>
</context>
</TS>
