<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmFinalMessage</name>
    <message>
        <source>Завершение</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Все шаги выполнены. <byte value="xd"/>
Нажмите &quot;Далее&quot; для возврата в начало</source>
        <translation>All steps are done. <byte value="xd"/>
Click &quot;Next&quot; to return to the start</translation>
    </message>
    <message>
        <source>Не все документы отправлены в ОФД: неотправленных документов %1.<byte value="xd"/>
Проверьте настройки соединения с Интернет.<byte value="xd"/>
Нажмите &quot;Далее&quot; для возврата в начало</source>
        <translation>Not all documents have been sent to the OFD: %1 still unsent.<byte value="xd"/>
Check the Internet connection settings.<byte value="xd"/>
Click &quot;Next&quot; to return to the start</translation>
    </message>
    <message>
        <source>Отправка документов в ОФД не проверена: ККТ не ответила.<byte value="xd"/>
Нажмите &quot;Далее&quot; для возврата в начало</source>
        <translation>Sending of documents to the OFD was not checked: the cash register did not answer.<byte value="xd"/>
Click &quot;Next&quot; to return to the start</translation>
    </message>
</context>
</TS>
