<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmReadDump</name>
    <message>
        <source>Дамп</source>
        <translation>Dump</translation>
    </message>
    <message>
        <source>Поблочный доступ</source>
        <translation>Block access</translation>
    </message>
    <message>
        <source>Запрос дампа</source>
        <translation>Request dump</translation>
    </message>
    <message>
        <source>Получить данные</source>
        <translation>Get data</translation>
    </message>
    <message>
        <source>Прервать выдачу данных</source>
        <translation>Interrupt data stream</translation>
    </message>
    <message>
        <source>Загрузка всех блоков</source>
        <translation>Download all blocks</translation>
    </message>
    <message>
        <source>Закачать данные</source>
        <translation>Download data</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Посмотреть...</source>
        <translation>View...</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Получено блоков:</source>
        <translation>Blocks received:</translation>
    </message>
    <message>
        <source>Устройство:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Количество блоков данных:</source>
        <translation>Data blocks:</translation>
    </message>
    <message>
        <source>Номер блока данных:</source>
        <translation>Data block number:</translation>
    </message>
    <message>
        <source>Блок данных:</source>
        <translation>Data block:</translation>
    </message>
    <message>
        <source>00h Стационарная проверка ФП</source>
        <translation>00h FM stationary check</translation>
    </message>
    <message>
        <source>01h Накопитель ФП1</source>
        <translation>01h FM1 storage</translation>
    </message>
    <message>
        <source>02h Накопитель ФП2</source>
        <translation>02h FM2 storage</translation>
    </message>
    <message>
        <source>03h Часы</source>
        <translation>03h Clock</translation>
    </message>
    <message>
        <source>04h Энергонезависимая память</source>
        <translation>04h Non-volatile memory</translation>
    </message>
    <message>
        <source>05h Процессор ФП / Память программ ФП</source>
        <translation>05h FM processor / FM program memory</translation>
    </message>
    <message>
        <source>06h Память программ</source>
        <translation>06h Program memory</translation>
    </message>
    <message>
        <source>07h Оперативная память</source>
        <translation>07h RAM</translation>
    </message>
    <message>
        <source>08h Образ файловой системы</source>
        <translation>08h File system image</translation>
    </message>
    <message>
        <source>09h Образ uLinux</source>
        <translation>09h uLinux image</translation>
    </message>
    <message>
        <source>0Ah Исполняемый файл ПО</source>
        <translation>0Ah Firmware executable</translation>
    </message>
    <message>
        <source>86h Память программ КЯ</source>
        <translation>86h Crypto module program memory</translation>
    </message>
    <message>
        <source>Получено блоков: %1</source>
        <translation>Blocks received: %1</translation>
    </message>
    <message>
        <source>Ошибка %1: %2
<byte value="xd"/></source>
        <translation>Error %1: %2
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Дамп неполный: получено блоков %1 из %2 (%3 байт).</source>
        <translation>The dump is incomplete: %1 of %2 blocks received (%3 bytes).</translation>
    </message>
    <message>
        <source>Получено блоков: %1 из %2 (прервано)</source>
        <translation>Blocks received: %1 of %2 (stopped)</translation>
    </message>
</context>
</TS>
