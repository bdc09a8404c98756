<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmFiscalizationInfo</name>
    <message>
        <source>Печать чека о фискализации</source>
        <translation>Print the fiscalization receipt</translation>
    </message>
    <message>
        <source>Необходимо зарегистрировать ККТ в личном кабинете ОФД</source>
        <translation>Register the device in the OFD&apos;s personal account</translation>
    </message>
    <message>
        <source>Для продолжения нажмите &quot;Далее&quot;</source>
        <translation>Click &quot;Next&quot; to continue</translation>
    </message>
    <message>
        <source>Распечатать чек для регистрации в ЛК ОФД</source>
        <translation>Print the receipt for the OFD account</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Сохранить в формате J4...</source>
        <translation>Save in J4 format...</translation>
    </message>
    <message>
        <source>Не удалось прочитать результат регистрации ККТ</source>
        <translation>Could not read the registration result from the register</translation>
    </message>
    <message>
        <source>Не удалось прочитать результат перерегистрации ККТ</source>
        <translation>Could not read the re-registration result from the register</translation>
    </message>
    <message>
        <source>Произведена фискализация ККТ со следующими параметрами:</source>
        <translation>The register was fiscalized with these parameters:</translation>
    </message>
    <message>
        <source>Произведена перерегистрация ККТ со следующими параметрами:</source>
        <translation>The register was re-registered with these parameters:</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Сохранить в формате J4</source>
        <translation>Save in J4 format</translation>
    </message>
    <message>
        <source>Чтение результата регистрации ККТ...</source>
        <translation>Reading the registration result from the register...</translation>
    </message>
    <message>
        <source>Чтение результата перерегистрации ККТ...</source>
        <translation>Reading the re-registration result from the register...</translation>
    </message>
</context>
</TS>
