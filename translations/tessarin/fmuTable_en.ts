<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTable</name>
    <message>
        <source>Таблицы</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Получить структуру таблицы</source>
        <translation>Get table structure</translation>
    </message>
    <message>
        <source>Получить структуру поля</source>
        <translation>Get field structure</translation>
    </message>
    <message>
        <source>Прочитать таблицу</source>
        <translation>Read table</translation>
    </message>
    <message>
        <source>Записать таблицу</source>
        <translation>Write table</translation>
    </message>
    <message>
        <source>Инициализировать таблицы</source>
        <translation>Initialize tables</translation>
    </message>
    <message>
        <source>Редактирование таблиц...</source>
        <translation>Edit tables...</translation>
    </message>
    <message>
        <source>Сохранить таблицы в файл</source>
        <translation>Save tables to file</translation>
    </message>
    <message>
        <source>Загрузить таблицы из файла</source>
        <translation>Load tables from file</translation>
    </message>
    <message>
        <source>Номер таблицы:</source>
        <translation>Table number:</translation>
    </message>
    <message>
        <source>Номер ряда:</source>
        <translation>Row number:</translation>
    </message>
    <message>
        <source>Номер поля:</source>
        <translation>Field number:</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Имя файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Мин. значение</source>
        <translation>Min. value</translation>
    </message>
    <message>
        <source>Макс. значение</source>
        <translation>Max. value</translation>
    </message>
    <message>
        <source>Название поля</source>
        <translation>Field name</translation>
    </message>
    <message>
        <source>Тип поля: строка</source>
        <translation>Field type: string</translation>
    </message>
    <message>
        <source>Тип поля: число</source>
        <translation>Field type: number</translation>
    </message>
    <message>
        <source>Размер поля</source>
        <translation>Field size</translation>
    </message>
    <message>
        <source>Структура поля</source>
        <translation>Field structure</translation>
    </message>
    <message>
        <source>Название таблицы</source>
        <translation>Table name</translation>
    </message>
    <message>
        <source>Количество рядов</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Количество полей</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>Вы уверены?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
</context>
</TS>
