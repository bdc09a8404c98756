<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNData</name>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Передать данные TLV</source>
        <translation>Send TLV data</translation>
    </message>
    <message>
        <source>ПередатьTLV прив. к операции</source>
        <translation>Send TLV for the operation</translation>
    </message>
    <message>
        <source>Запросить фиск. документ в TLV </source>
        <translation>Request fiscal document as TLV</translation>
    </message>
    <message>
        <source>Прочитать весь фиск. док. в TLV</source>
        <translation>Read whole fiscal doc. as TLV</translation>
    </message>
    <message>
        <source>Прочитать фиск. документ</source>
        <translation>Read fiscal document</translation>
    </message>
    <message>
        <source>Прочитать и распечатать ФД</source>
        <translation>Read and print FD</translation>
    </message>
    <message>
        <source>Показ. номера тегов</source>
        <translation>Show tag numbers</translation>
    </message>
    <message>
        <source>Прочитать последний документ</source>
        <translation>Read last document</translation>
    </message>
    <message>
        <source>Распечатать последний документ</source>
        <translation>Print last document</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>ФП</source>
        <translation>FS</translation>
    </message>
    <message>
        <source>Обновить список</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Сохранить в файл...</source>
        <translation>Save to file...</translation>
    </message>
    <message>
        <source>№Док.</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Данные TLV (HEX):</source>
        <translation>TLV data (HEX):</translation>
    </message>
    <message>
        <source>регистрация ФН</source>
        <translation>FN registration</translation>
    </message>
    <message>
        <source>откр. смены</source>
        <translation>shift opening</translation>
    </message>
    <message>
        <source>чек</source>
        <translation>receipt</translation>
    </message>
    <message>
        <source>БСО</source>
        <translation>SRF</translation>
    </message>
    <message>
        <source>закр. смены</source>
        <translation>shift closing</translation>
    </message>
    <message>
        <source>закр. фн</source>
        <translation>FN closing</translation>
    </message>
    <message>
        <source>подтв. оператора</source>
        <translation>operator confirmation</translation>
    </message>
    <message>
        <source>изм. парам. регистрации</source>
        <translation>registration change</translation>
    </message>
    <message>
        <source>отч. о тек. сост. расч.</source>
        <translation>settlement state report</translation>
    </message>
    <message>
        <source>чек корр.</source>
        <translation>correction receipt</translation>
    </message>
    <message>
        <source>БСО корр.</source>
        <translation>correction SRF</translation>
    </message>
    <message>
        <source>неизв.</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source> прихода</source>
        <translation> of sale</translation>
    </message>
    <message>
        <source> возвр. прихода</source>
        <translation> of sale return</translation>
    </message>
    <message>
        <source> расхода</source>
        <translation> of purchase</translation>
    </message>
    <message>
        <source> возвр. расхода</source>
        <translation> of purchase return</translation>
    </message>
    <message>
        <source> №</source>
        <translation> No.</translation>
    </message>
    <message>
        <source>Данные TLV (HEX) содержат символы, которые не являются шестнадцатеричными цифрами. Данные не переданы.</source>
        <translation>The TLV data (HEX) holds characters that are not hex digits. Nothing was sent.</translation>
    </message>
    <message>
        <source>Тип документа</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Длина док-та</source>
        <translation>Document length</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Hex files (*.hex)</source>
        <translation>Hex files (*.hex)</translation>
    </message>
    <message>
        <source>Не удалось запросить статус ФН: (%1) %2</source>
        <translation>Could not read the FN status: (%1) %2</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Чтение </source>
        <translation>Reading </translation>
    </message>
    <message>
        <source>Документы ФН:</source>
        <translation>FN documents:</translation>
    </message>
</context>
</TS>
