<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmSelectWorkType</name>
    <message>
        <source>Выберите тип работы</source>
        <translation>Choose the work</translation>
    </message>
    <message>
        <source>Регистрация новой ККТ</source>
        <translation>Registration of a new register</translation>
    </message>
    <message>
        <source>Перерегистрация ККТ без замены ФН</source>
        <translation>Re-registration without replacing the FN</translation>
    </message>
    <message>
        <source>Перерегистрация ККТ с заменой ФН</source>
        <translation>Re-registration with a new FN</translation>
    </message>
    <message>
        <source>Отчет о текущем состоянии расчетов</source>
        <translation>Settlement status report</translation>
    </message>
    <message>
        <source>Закрытие архива ФН</source>
        <translation>Closing the FN archive</translation>
    </message>
    <message>
        <source>Настройка связи с ОФД</source>
        <translation>OFD connection setup</translation>
    </message>
    <message>
        <source>%1, зав. номер %2</source>
        <translation>%1, serial number %2</translation>
    </message>
</context>
</TS>
