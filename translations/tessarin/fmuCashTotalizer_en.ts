<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmCashTotalizer</name>
    <message>
        <source>Денежные регистры</source>
        <translation>Cash registers</translation>
    </message>
    <message>
        <source>Прочитать денежные регистры</source>
        <translation>Read cash registers</translation>
    </message>
    <message>
        <source>Прочитать расширенные регистры (К)</source>
        <translation>Read extended registers (K)</translation>
    </message>
    <message>
        <source>Синхронизировать регистры с счетчиками ФН</source>
        <translation>Synchronize registers with the FS counters</translation>
    </message>
    <message>
        <source> ДЕНЕЖНЫЕ РЕГИСТРЫ:</source>
        <translation> CASH REGISTERS:</translation>
    </message>
    <message>
        <source> ДЕНЕЖНЫЕ РЕГИСТРЫ (К):</source>
        <translation> CASH REGISTERS (K):</translation>
    </message>
</context>
</TS>
