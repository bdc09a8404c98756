<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmOFDExchangeState</name>
    <message>
        <source>Проверка отправки данных в ОФД</source>
        <translation>OFD data transfer check</translation>
    </message>
    <message>
        <source>Дождитесь отправки всех документов в ОФД</source>
        <translation>Wait until all documents are sent to the OFD</translation>
    </message>
    <message>
        <source>Обновить состояние</source>
        <translation>Refresh status</translation>
    </message>
    <message>
        <source>Кол-во неотправленных документов в ОФД: %1<byte value="xd"/>
Проверьте настройки соединения с Интернет</source>
        <translation>Documents not yet sent to the OFD: %1<byte value="xd"/>
Check the Internet connection settings</translation>
    </message>
    <message>
        <source>Все документы успешно отправлены в ОФД<byte value="xd"/>
Нажмите &quot;Далее&quot;</source>
        <translation>All documents have been sent to the OFD<byte value="xd"/>
Press &quot;Next&quot;</translation>
    </message>
</context>
</TS>
