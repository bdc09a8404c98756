<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Ошибок нет</source>
        <translation>No errors</translation>
    </message>
    <message>
        <source>Нет связи</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>Порт недоступен</source>
        <translation>Port unavailable</translation>
    </message>
    <message>
        <source>Некорректное значение параметра</source>
        <translation>Invalid parameter value</translation>
    </message>
    <message>
        <source>Ошибка открытия файла</source>
        <translation>File open error</translation>
    </message>
    <message>
        <source>Неверный формат файла</source>
        <translation>Invalid file format</translation>
    </message>
    <message>
        <source>Неизвестная команда, неверный формат посылки или неизвестные параметры</source>
        <translation>Unknown command, invalid message format or unknown parameters</translation>
    </message>
    <message>
        <source>Неверное состояние ФН</source>
        <translation>Invalid FN state</translation>
    </message>
    <message>
        <source>Ошибка ФН</source>
        <translation>FN error</translation>
    </message>
    <message>
        <source>Ошибка КС</source>
        <translation>Crypto coprocessor error</translation>
    </message>
    <message>
        <source>Закончен срок эксплуатации ФН</source>
        <translation>FN service life expired</translation>
    </message>
    <message>
        <source>Архив ФН переполнен</source>
        <translation>FN archive full</translation>
    </message>
    <message>
        <source>Неверные дата и/или время</source>
        <translation>Invalid date and/or time</translation>
    </message>
    <message>
        <source>Нет запрошенных данных</source>
        <translation>Requested data not available</translation>
    </message>
    <message>
        <source>Некорректное значение параметров команды</source>
        <translation>Invalid command parameter values</translation>
    </message>
    <message>
        <source>Превышение размеров TLV данных</source>
        <translation>TLV data size exceeded</translation>
    </message>
    <message>
        <source>Нет транспортного соединения</source>
        <translation>No transport connection</translation>
    </message>
    <message>
        <source>Исчерпан ресурс КС</source>
        <translation>Crypto coprocessor resource exhausted</translation>
    </message>
    <message>
        <source>Исчерпан ресурс хранения</source>
        <translation>Storage resource exhausted</translation>
    </message>
    <message>
        <source>Продолжительность смены более 24 часов</source>
        <translation>Shift longer than 24 hours</translation>
    </message>
    <message>
        <source>Некорректные параметры в команде</source>
        <translation>Invalid parameters in the command</translation>
    </message>
    <message>
        <source>Нет данных</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Команда не поддерживается в данной реализации ККТ</source>
        <translation>Command not supported by this register</translation>
    </message>
    <message>
        <source>Cумма всех типов оплаты меньше итога чека</source>
        <translation>Sum of all payment types is less than the receipt total</translation>
    </message>
    <message>
        <source>Не хватает наличности в кассе</source>
        <translation>Not enough cash in the drawer</translation>
    </message>
    <message>
        <source>Открыт чек - операция невозможна</source>
        <translation>Receipt open - operation impossible</translation>
    </message>
    <message>
        <source>Буфер чека переполнен</source>
        <translation>Receipt buffer full</translation>
    </message>
    <message>
        <source>Вносимая безналичной оплатой сумма больше суммы чека</source>
        <translation>Cashless payment exceeds the receipt total</translation>
    </message>
    <message>
        <source>Смена превысила 24 часа</source>
        <translation>Shift exceeded 24 hours</translation>
    </message>
    <message>
        <source>Неверный пароль</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Идет печать результатов выполнения предыдущей команды</source>
        <translation>Printing the results of the previous command</translation>
    </message>
    <message>
        <source>Переполнение диапазона</source>
        <translation>Range overflow</translation>
    </message>
    <message>
        <source>Таблица не определена</source>
        <translation>Table not defined</translation>
    </message>
    <message>
        <source>Некорректная операция</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <source>Отрицательный итог чека</source>
        <translation>Negative receipt total</translation>
    </message>
    <message>
        <source>Команда не поддерживается в данном режиме</source>
        <translation>Command not supported in this mode</translation>
    </message>
    <message>
        <source>Таблица или поле не поддерживаются</source>
        <translation>Table or field not supported</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
