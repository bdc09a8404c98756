<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNArchive</name>
    <message>
        <source>Архив ФН</source>
        <translation>FN archive</translation>
    </message>
    <message>
        <source>Выгрузка архива ФН (для ЦРПТ)</source>
        <translation>FN archive export (for CRPT)</translation>
    </message>
    <message>
        <source>Прочитать номер последнего ФД</source>
        <translation>Read the last document number</translation>
    </message>
    <message>
        <source>Прочитать и сохранить архив ФН в файл...</source>
        <translation>Read and save the FN archive to a file...</translation>
    </message>
    <message>
        <source>Включать только чеки с тегом 1162</source>
        <translation>Only receipts with tag 1162</translation>
    </message>
    <message>
        <source>Отчет о реализации маркированного товара (ФФД 1.2)</source>
        <translation>Report on sales of marked goods (FFD 1.2)</translation>
    </message>
    <message>
        <source>Выгрузить все уведомления</source>
        <translation>Export all notifications</translation>
    </message>
    <message>
        <source>Запросить кол-во уведомлений</source>
        <translation>Request the notification count</translation>
    </message>
    <message>
        <source>Выгрузить уведомления в файл...</source>
        <translation>Export the notifications to a file...</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Номер первого ФД:</source>
        <translation>First document number:</translation>
    </message>
    <message>
        <source>Номер последнего ФД:</source>
        <translation>Last document number:</translation>
    </message>
    <message>
        <source>Номер первого увед.:</source>
        <translation>First notification number:</translation>
    </message>
    <message>
        <source>Кол-во уведомлений:</source>
        <translation>Notification count:</translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.crpt)</source>
        <translation>Document read report (*.crpt)</translation>
    </message>
    <message>
        <source>Отчет о считывании ФД (*.txt)</source>
        <translation>Document read report (*.txt)</translation>
    </message>
    <message>
        <source>Сохранить архив ФН</source>
        <translation>Save the FN archive</translation>
    </message>
    <message>
        <source>Номер последнего документа не может быть меньше номера первого документа</source>
        <translation>The last document number cannot be below the first document number</translation>
    </message>
    <message>
        <source>Файл успешно сохранен</source>
        <translation>The file was saved</translation>
    </message>
    <message>
        <source>Выгрузить уведомления</source>
        <translation>Export the notifications</translation>
    </message>
    <message>
        <source>Уведомление %1 не выгружено: %2</source>
        <translation>Notification %1 was not exported: %2</translation>
    </message>
    <message>
        <source>Выгружено уведомлений: %1 из %2.</source>
        <translation>Notifications exported: %1 of %2.</translation>
    </message>
    <message>
        <source>Нет уведомлений для выгрузки</source>
        <translation>There are no notifications to export</translation>
    </message>
</context>
</TS>
