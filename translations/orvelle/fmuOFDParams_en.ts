<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmOFDParams</name>
    <message>
        <source>Настройки ОФД</source>
        <translation>OFD settings</translation>
    </message>
    <message>
        <source>Сервер КМ:</source>
        <translation>Marking-code server:</translation>
    </message>
    <message>
        <source>Порт сервера КМ:</source>
        <translation>Marking-code server port:</translation>
    </message>
    <message>
        <source>Открыть шаблон...</source>
        <translation>Open template...</translation>
    </message>
    <message>
        <source>Сохранить шаблон...</source>
        <translation>Save template...</translation>
    </message>
    <message>
        <source>Введите нужные настройки и нажмите  &quot;Далее&quot;</source>
        <translation>Enter the settings and click &quot;Next&quot;</translation>
    </message>
    <message>
        <source>Шаблоны:</source>
        <translation>Templates:</translation>
    </message>
    <message>
        <source>Сервер ОФД (URL):</source>
        <translation>OFD server (URL):</translation>
    </message>
    <message>
        <source>Порт сервера ОФД:</source>
        <translation>OFD server port:</translation>
    </message>
    <message>
        <source>Имя ОФД:</source>
        <translation>OFD name:</translation>
    </message>
    <message>
        <source>URL ОФД:</source>
        <translation>OFD URL:</translation>
    </message>
    <message>
        <source>ИНН ОФД:</source>
        <translation>OFD INN:</translation>
    </message>
    <message>
        <source>URL налог. органа:</source>
        <translation>Tax office URL:</translation>
    </message>
    <message>
        <source>E-mail отправителя:</source>
        <translation>Sender e-mail:</translation>
    </message>
    <message>
        <source>--Выбрать шаблон--</source>
        <translation>--Choose a template--</translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Открыть шаблон</source>
        <translation>Open template</translation>
    </message>
    <message>
        <source>Сохранить шаблон</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Сервер ОФД</source>
        <translation>OFD server</translation>
    </message>
    <message>
        <source>Порт сервера ОФД</source>
        <translation>OFD server port</translation>
    </message>
    <message>
        <source>Имя ОФД</source>
        <translation>OFD name</translation>
    </message>
    <message>
        <source>URL ОФД</source>
        <translation>OFD URL</translation>
    </message>
    <message>
        <source>ИНН ОФД</source>
        <translation>OFD INN</translation>
    </message>
    <message>
        <source>URL налог. органа</source>
        <translation>Tax office URL</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>URL налогового органа отличается от <byte value="xd"/>
</source>
        <translation>The tax office URL differs from <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Продолжить?</source>
        <translation>Continue?</translation>
    </message>
    <message>
        <source>Исправьте URL налогового органа</source>
        <translation>Correct the tax office URL</translation>
    </message>
    <message>
        <source>Сервер KM</source>
        <translation>Marking-code server</translation>
    </message>
    <message>
        <source>Порт сервера KM</source>
        <translation>Marking-code server port</translation>
    </message>
    <message>
        <source>E-mail отправителя</source>
        <translation>Sender e-mail</translation>
    </message>
    <message>
        <source>Введен некорректный E-mail отправителя</source>
        <translation>The sender e-mail is invalid</translation>
    </message>
    <message>
        <source>Ошибка в ИНН ОФД</source>
        <translation>Error in the OFD INN</translation>
    </message>
    <message>
        <source>ИНН ОФД не валидный!</source>
        <translation>The OFD INN is invalid!</translation>
    </message>
</context>
</TS>
