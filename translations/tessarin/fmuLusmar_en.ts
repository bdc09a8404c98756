<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmLusmar</name>
    <message>
        <source>новый</source>
        <translation>new</translation>
    </message>
    <message>
        <source>создан в процессинге</source>
        <translation>created at the processing centre</translation>
    </message>
    <message>
        <source>в процессе выполнения в процессинге</source>
        <translation>being processed</translation>
    </message>
    <message>
        <source>успешно выполнен</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>отменен</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>частично возвращен</source>
        <translation>partly refunded</translation>
    </message>
    <message>
        <source>возвращен полностью</source>
        <translation>fully refunded</translation>
    </message>
    <message>
        <source>в процессе возврата</source>
        <translation>being refunded</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Создать оплату</source>
        <translation>Create payment</translation>
    </message>
    <message>
        <source>Создать оплату по ссылке</source>
        <translation>Create payment by link</translation>
    </message>
    <message>
        <source>Проверить статус</source>
        <translation>Check status</translation>
    </message>
    <message>
        <source>Отмена операции</source>
        <translation>Cancel operation</translation>
    </message>
    <message>
        <source>Возврат</source>
        <translation>Refund</translation>
    </message>
    <message>
        <source>Создать кассовую ссылку</source>
        <translation>Create cash register link</translation>
    </message>
    <message>
        <source>Показать кассовую ссылку</source>
        <translation>Show cash register link</translation>
    </message>
    <message>
        <source>Распечатать QR на ККТ</source>
        <translation>Print QR on the register</translation>
    </message>
    <message>
        <source>Сумма, руб:</source>
        <translation>Amount, RUB:</translation>
    </message>
    <message>
        <source>ID платежа на сервере:</source>
        <translation>Server payment ID:</translation>
    </message>
    <message>
        <source>ID платежа Клиента:</source>
        <translation>Client payment ID:</translation>
    </message>
    <message>
        <source>Кассовая ссылка:</source>
        <translation>Cash register link:</translation>
    </message>
    <message>
        <source>Сумма к оплате: </source>
        <translation>Amount to pay: </translation>
    </message>
    <message>
        <source>руб.</source>
        <translation>RUB</translation>
    </message>
</context>
</TS>
