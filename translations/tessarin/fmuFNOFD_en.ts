<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNOFD</name>
    <message>
        <source>ОФД</source>
        <translation>OFD</translation>
    </message>
    <message>
        <source>Получить статус инф. обмена</source>
        <translation>Exchange status</translation>
    </message>
    <message>
        <source>Получить статус инф. обмена (расш.)</source>
        <translation>Exchange status (extended)</translation>
    </message>
    <message>
        <source>Запрос кол-ва неподтвержденных ФД</source>
        <translation>Unconfirmed FD count</translation>
    </message>
    <message>
        <source>Получить квитанцию ОФД по номеру ФД</source>
        <translation>OFD ticket by FD number</translation>
    </message>
    <message>
        <source>Распечатать подтв. оператора по номеру ФД</source>
        <translation>Print operator confirmation by FD number</translation>
    </message>
    <message>
        <source>Получить сост. передачи уведомлений</source>
        <translation>Notification exchange state</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>№ФД:</source>
        <translation>FD No.:</translation>
    </message>
    <message>
        <source>0, Нет ошибок</source>
        <translation>0, No errors</translation>
    </message>
    <message>
        <source>Неверный фискальный признак</source>
        <translation>Invalid fiscal sign</translation>
    </message>
    <message>
        <source>Неверный формат квитанции</source>
        <translation>Invalid ticket format</translation>
    </message>
    <message>
        <source>Неверный номер ФД</source>
        <translation>Invalid FD number</translation>
    </message>
    <message>
        <source>Неверный номер ФН</source>
        <translation>Invalid FN number</translation>
    </message>
    <message>
        <source>Неверный CRC</source>
        <translation>Invalid CRC</translation>
    </message>
    <message>
        <source>Неверный ИНН ОФД</source>
        <translation>Invalid OFD INN</translation>
    </message>
    <message>
        <source>Неизвестный код ошибки</source>
        <translation>Unknown error code</translation>
    </message>
    <message>
        <source>нет активного обмена</source>
        <translation>no active exchange</translation>
    </message>
    <message>
        <source>начато чтение уведомления</source>
        <translation>notification reading started</translation>
    </message>
    <message>
        <source>ожидание квитанции на уведомление</source>
        <translation>waiting for the notification ticket</translation>
    </message>
    <message>
        <source>неизвестное значение</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>Статус инф. обмена</source>
        <translation>Exchange status</translation>
    </message>
    <message>
        <source>Транспортное соединение установлено</source>
        <translation>Transport connection established</translation>
    </message>
    <message>
        <source>Есть сообщение для передачи в ОФД</source>
        <translation>A message for the OFD waits</translation>
    </message>
    <message>
        <source>Ожидание ответного сообщения от ОФД</source>
        <translation>Waiting for the OFD&apos;s answer</translation>
    </message>
    <message>
        <source>Есть команда от ОФД</source>
        <translation>A command from the OFD</translation>
    </message>
    <message>
        <source>Изменились настройки соединения с ОФД</source>
        <translation>OFD connection settings changed</translation>
    </message>
    <message>
        <source>Ожидание ответа на команду от ОФД</source>
        <translation>Waiting for the answer to an OFD command</translation>
    </message>
    <message>
        <source>Состояние чтения сообщения</source>
        <translation>Message reading state</translation>
    </message>
    <message>
        <source>Количество сообщений для ОФД</source>
        <translation>Messages for the OFD</translation>
    </message>
    <message>
        <source>Номер документа для ОФД первого в очереди</source>
        <translation>First queued document for the OFD</translation>
    </message>
    <message>
        <source>Дата и время документа для ОФД первого в очереди</source>
        <translation>Date and time of the first queued document</translation>
    </message>
    <message>
        <source>Служба не установлена</source>
        <translation>Service not installed</translation>
    </message>
    <message>
        <source>Служба запущена</source>
        <translation>Service running</translation>
    </message>
    <message>
        <source>Служба остановлена</source>
        <translation>Service stopped</translation>
    </message>
    <message>
        <source> Лог обмена с ОФД</source>
        <translation> OFD exchange log</translation>
    </message>
    <message>
        <source> Код ответа ОФД: </source>
        <translation> OFD answer code: </translation>
    </message>
    <message>
        <source> Параметры обмена с ОФД</source>
        <translation> OFD exchange parameters</translation>
    </message>
    <message>
        <source> ИНН ОФД    : </source>
        <translation> OFD INN    : </translation>
    </message>
    <message>
        <source> Сервер ОФД : </source>
        <translation> OFD server : </translation>
    </message>
    <message>
        <source> Порт ОФД   : </source>
        <translation> OFD port   : </translation>
    </message>
    <message>
        <source> IP KKT     : Статический</source>
        <translation> Register IP: static</translation>
    </message>
    <message>
        <source> IP KKT     : Динамический</source>
        <translation> Register IP: dynamic</translation>
    </message>
    <message>
        <source> IP ККТ     : </source>
        <translation> Register IP: </translation>
    </message>
    <message>
        <source> Socks5 клиент: Включен</source>
        <translation> Socks5 client: on</translation>
    </message>
    <message>
        <source> Socks5 клиент: Выключен</source>
        <translation> Socks5 client: off</translation>
    </message>
    <message>
        <source> IP Socks5  : </source>
        <translation> Socks5 IP  : </translation>
    </message>
    <message>
        <source> Порт Socks5: </source>
        <translation> Socks5 port: </translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Number of unconfirmed documents</translation>
    </message>
    <message>
        <source>Квитанция</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Фискальный признак ОФД</source>
        <translation>OFD fiscal sign</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Состояние передачи уведомлений   : </source>
        <translation>Notification exchange state    : </translation>
    </message>
    <message>
        <source>Количество уведомлений в очереди : </source>
        <translation>Notifications in the queue     : </translation>
    </message>
    <message>
        <source>Номер текущего уведомления       : </source>
        <translation>Current notification number    : </translation>
    </message>
    <message>
        <source>Дата и время текущего уведомления: </source>
        <translation>Current notification date/time : </translation>
    </message>
    <message>
        <source>Дата и время текущего уведомления: на все уведомления получена квитанция</source>
        <translation>Current notification date/time : every notification has its ticket</translation>
    </message>
    <message>
        <source>Заполн. обл. хранения уведомлений  : </source>
        <translation>Notification storage used      : </translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
</TS>
