<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmExtendedService</name>
    <message>
        <source>Расширенное</source>
        <translation>Extended</translation>
    </message>
    <message>
        <source>Перейти в режим DFU</source>
        <translation>Enter DFU mode</translation>
    </message>
    <message>
        <source>Отформатировать карту SD</source>
        <translation>Format SD card</translation>
    </message>
    <message>
        <source>Установить дату последнего ФД</source>
        <translation>Set date of the last FD</translation>
    </message>
    <message>
        <source>Требуется прошивка 23.04.21 и новее</source>
        <translation>Needs firmware 23.04.21 or later</translation>
    </message>
    <message>
        <source>Включить обход бага ФН 996044050x</source>
        <translation>Enable workaround for FN 996044050x bug</translation>
    </message>
    <message>
        <source>Обход плавающей ошибки (48) ФН с номерами 996044050x.
Для моделей 7x вместо обхода требуется обновление прошивки ФН.
Требуется прошивка ККТ с поддержкой обхода
и действующая подписка на обновления.
После замены ФН обход следует выключить.</source>
        <translation>Workaround for the intermittent error (48) of FNs numbered 996044050x.
Models 7x need an FN firmware update instead.
Needs register firmware that supports the workaround
and an active update subscription.
Switch it off after the FN is replaced.</translation>
    </message>
    <message>
        <source>Выключить обход бага ФН</source>
        <translation>Disable FN bug workaround</translation>
    </message>
    <message>
        <source>Включить 100 Мбит</source>
        <translation>Enable 100 Mbit</translation>
    </message>
    <message>
        <source>Требуется прошивка 04.10.22 и новее</source>
        <translation>Needs firmware 04.10.22 or later</translation>
    </message>
    <message>
        <source>Выключить 100 Мбит</source>
        <translation>Disable 100 Mbit</translation>
    </message>
    <message>
        <source>Включить узкую ленту</source>
        <translation>Enable narrow paper</translation>
    </message>
    <message>
        <source>Включить широкую ленту</source>
        <translation>Enable wide paper</translation>
    </message>
    <message>
        <source>Установить таймаут ФН 2 сек</source>
        <translation>Set FN timeout to 2 s</translation>
    </message>
    <message>
        <source>Для быстрой работы аппарата без ФН</source>
        <translation>For fast operation of a register without an FN</translation>
    </message>
    <message>
        <source>Установить таймаут ФН 30 сек</source>
        <translation>Set FN timeout to 30 s</translation>
    </message>
    <message>
        <source>Записать настроойку логирования</source>
        <translation>Write logging setting</translation>
    </message>
    <message>
        <source>0 - Выключено </source>
        <translation>0 - Off </translation>
    </message>
    <message>
        <source>1 - COM порт </source>
        <translation>1 - COM port </translation>
    </message>
    <message>
        <source>2 - По сети </source>
        <translation>2 - Network </translation>
    </message>
    <message>
        <source>3 - На SD</source>
        <translation>3 - SD card</translation>
    </message>
    <message>
        <source>Запрос версии прошивки платы</source>
        <translation>Request board firmware version</translation>
    </message>
    <message>
        <source>Только для аппаратов с Устройством Модернизации</source>
        <translation>Only for registers with an upgrade module</translation>
    </message>
    <message>
        <source>Понизить чувств. датчика чековой ленты</source>
        <translation>Lower receipt paper sensor sensitivity</translation>
    </message>
    <message>
        <source>Вернуть значение чувств. датчика чеков. ленты</source>
        <translation>Restore receipt paper sensor sensitivity</translation>
    </message>
    <message>
        <source>Поддержка ФН-ом ОСУ:</source>
        <translation>FN support of OSU:</translation>
    </message>
    <message>
        <source>Включить классическую форму печати</source>
        <translation>Enable classic print layout</translation>
    </message>
    <message>
        <source>Включить компактную форму печати</source>
        <translation>Enable compact print layout</translation>
    </message>
    <message>
        <source>Некорректное значение параметра &quot;%1&quot;: нужно целое число</source>
        <translation>Invalid value of setting &quot;%1&quot;: an integer is required</translation>
    </message>
    <message>
        <source>Некорректное значение параметра &quot;%1&quot;: нужны 4 байта в шестнадцатеричном виде</source>
        <translation>Invalid value of parameter &quot;%1&quot;: 4 bytes in hexadecimal are needed</translation>
    </message>
    <message>
        <source>0x00, ФН поддерживает ОСУ, режим ОСУ не активен</source>
        <translation>0x00, the FN supports OSU, OSU mode is not active</translation>
    </message>
    <message>
        <source>0x01, ФН поддерживает ОСУ и ОСУ активна</source>
        <translation>0x01, the FN supports OSU and OSU is active</translation>
    </message>
    <message>
        <source>0xFF, ФН не поддерживает ОСУ</source>
        <translation>0xFF, the FN does not support OSU</translation>
    </message>
    <message>
        <source>, Неизвестное значение</source>
        <translation>, unknown value</translation>
    </message>
</context>
</TS>
