<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmCheckStatus</name>
    <message>
        <source>время совпадает</source>
        <translation>times match</translation>
    </message>
    <message>
        <source>%1 мин.</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>%1 сек.</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Проверка состояния</source>
        <translation>Status check</translation>
    </message>
    <message>
        <source>Обновить состояние</source>
        <translation>Refresh status</translation>
    </message>
    <message>
        <source>Закрыть смену</source>
        <translation>Close shift</translation>
    </message>
    <message>
        <source>Пропустить проверку...</source>
        <translation>Skip the check...</translation>
    </message>
    <message>
        <source>Синхронизировать дату и время</source>
        <translation>Synchronize date and time</translation>
    </message>
    <message>
        <source>Дата и время в ККТ:</source>
        <translation>Register date and time:</translation>
    </message>
    <message>
        <source>Дата и время в ПК:</source>
        <translation>Computer date and time:</translation>
    </message>
    <message>
        <source>Разница во времени:</source>
        <translation>Time difference:</translation>
    </message>
    <message>
        <source>Внимание! Смена не закрыта.<byte value="xd"/>
Продолжение невозможно</source>
        <translation>Attention! The shift is not closed.<byte value="xd"/>
Cannot continue</translation>
    </message>
    <message>
        <source>Смена закрыта. Все сообщения отправлены в ОФД.<byte value="xd"/>
Нажмите &quot;Далее&quot; для продолжения</source>
        <translation>The shift is closed. All messages have been sent to the OFD.<byte value="xd"/>
Press &quot;Next&quot; to continue</translation>
    </message>
    <message>
        <source>Внимание! Есть неотправленные сообщения для ОФД (%1 шт.)<byte value="xd"/>
Продолжение невозможно</source>
        <translation>Attention! Messages for the OFD are not sent yet (%1)<byte value="xd"/>
Cannot continue</translation>
    </message>
</context>
</TS>
