<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TCustomWSocket</name>
    <message>
        <source>Прерван системный вызов</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>Неверный номер файла</source>
        <translation>Bad file number</translation>
    </message>
    <message>
        <source>Отказано в доступе</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Неверный адрес</source>
        <translation>Bad address</translation>
    </message>
    <message>
        <source>Недопустимый аргумент</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Операция привела бы к блокировке</source>
        <translation>Operation would block</translation>
    </message>
    <message>
        <source>Операция выполняется</source>
        <translation>Operation now in progress</translation>
    </message>
    <message>
        <source>Операция уже выполняется</source>
        <translation>Operation already in progress</translation>
    </message>
    <message>
        <source>Операция сокета над объектом, не являющимся сокетом</source>
        <translation>Socket operation on nonsocket</translation>
    </message>
    <message>
        <source>Требуется адрес назначения</source>
        <translation>Destination address required</translation>
    </message>
    <message>
        <source>Слишком длинное сообщение</source>
        <translation>Message too long</translation>
    </message>
    <message>
        <source>Тип протокола не подходит для сокета</source>
        <translation>Protocol wrong type for socket</translation>
    </message>
    <message>
        <source>Протокол недоступен</source>
        <translation>Protocol not available</translation>
    </message>
    <message>
        <source>Протокол не поддерживается</source>
        <translation>Protocol not supported</translation>
    </message>
    <message>
        <source>Тип сокета не поддерживается</source>
        <translation>Socket not supported</translation>
    </message>
    <message>
        <source>Операция не поддерживается сокетом</source>
        <translation>Operation not supported on socket</translation>
    </message>
    <message>
        <source>Семейство протоколов не поддерживается</source>
        <translation>Protocol family not supported</translation>
    </message>
    <message>
        <source>Семейство адресов не поддерживается</source>
        <translation>Address family not supported</translation>
    </message>
    <message>
        <source>Адрес уже используется</source>
        <translation>Address already in use</translation>
    </message>
    <message>
        <source>Невозможно назначить запрошенный адрес</source>
        <translation>Can&apos;t assign requested address</translation>
    </message>
    <message>
        <source>Сеть не работает</source>
        <translation>Network is down</translation>
    </message>
    <message>
        <source>Сеть недоступна</source>
        <translation>Network is unreachable</translation>
    </message>
    <message>
        <source>Сеть разорвала соединение при сбросе</source>
        <translation>Network dropped connection on reset</translation>
    </message>
    <message>
        <source>Программа вызвала разрыв соединения</source>
        <translation>Software caused connection abort</translation>
    </message>
    <message>
        <source>Соединение сброшено другой стороной</source>
        <translation>Connection reset by peer</translation>
    </message>
    <message>
        <source>Нет свободного места в буфере</source>
        <translation>No buffer space available</translation>
    </message>
    <message>
        <source>Сокет уже подключен</source>
        <translation>Socket is already connected</translation>
    </message>
    <message>
        <source>Сокет не подключен</source>
        <translation>Socket is not connected</translation>
    </message>
    <message>
        <source>Невозможно отправить данные после закрытия сокета</source>
        <translation>Can&apos;t send after socket shutdown</translation>
    </message>
    <message>
        <source>Слишком много ссылок: соединение невозможно</source>
        <translation>Too many references:can&apos;t splice</translation>
    </message>
    <message>
        <source>Время ожидания соединения истекло</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>В соединении отказано</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Слишком много уровней символических ссылок</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name is too long</translation>
    </message>
    <message>
        <source>Узел не работает</source>
        <translation>Host is down</translation>
    </message>
    <message>
        <source>Нет маршрута до узла</source>
        <translation>No route to host</translation>
    </message>
    <message>
        <source>Каталог не пуст</source>
        <translation>Directory is not empty</translation>
    </message>
    <message>
        <source>Слишком много процессов</source>
        <translation>Too many processes</translation>
    </message>
    <message>
        <source>Слишком много пользователей</source>
        <translation>Too many users</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Устаревший дескриптор файла NFS</source>
        <translation>Stale NFS file handle</translation>
    </message>
    <message>
        <source>Слишком много уровней удаленных имен в пути</source>
        <translation>Too many levels of remote in path</translation>
    </message>
    <message>
        <source>Сетевая подсистема недоступна</source>
        <translation>Network subsystem is unusable</translation>
    </message>
    <message>
        <source>Библиотека Winsock не поддерживает это приложение</source>
        <translation>Winsock DLL cannot support this application</translation>
    </message>
    <message>
        <source>Winsock не инициализирован</source>
        <translation>Winsock not initialized</translation>
    </message>
    <message>
        <source>Узел не найден</source>
        <translation>Host not found</translation>
    </message>
    <message>
        <source>Неавторитетный ответ: узел не найден</source>
        <translation>Non authoritative - host not found</translation>
    </message>
    <message>
        <source>Неисправимая ошибка</source>
        <translation>Non recoverable error</translation>
    </message>
    <message>
        <source>Имя допустимо, но записи данных запрошенного типа нет</source>
        <translation>Valid name, no data record of requested type</translation>
    </message>
    <message>
        <source>Не ошибка Winsock</source>
        <translation>Not a Winsock error</translation>
    </message>
</context>
</TS>
