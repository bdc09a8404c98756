<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Res</name>
    <message>
        <location filename="../../pages/device/fmuDeviceStatus.cpp" line="+43"/>
        <source>Запросы</source>
        <translation>Requests</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Длинный запрос</source>
        <translation>Long request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Краткий запрос</source>
        <translation>Short request</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сбросить состояние</source>
        <translation>Reset state</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Параметры модели</source>
        <translation>Model parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Версия драйвера</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Таблицы...</source>
        <translation>Tables...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+316"/>
        <source>Описания ошибок</source>
        <translation>Error descriptions</translation>
    </message>
    <message>
        <location line="-315"/>
        <location line="+158"/>
        <location line="+175"/>
        <source>Заводской номер</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Фиск./активиз. ЭКЛЗ</source>
        <translation>Fiscalization/EKLZ activation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сменный итог</source>
        <translation>Shift total</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Увеличенная точность количества</source>
        <translation>Increased quantity precision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the stacker exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the stacker entrance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ЭКЛЗ почти заполнена</source>
        <translation>EKLZ almost full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Денежный ящик открыт</source>
        <translation>Cash drawer open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Крышка корпуса поднята</source>
        <translation>Case cover open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рычаг термоголовки чека опущен</source>
        <translation>Receipt thermal head lever down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рычаг термоголовки журнала опущен</source>
        <translation>Journal thermal head lever down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оптический датчик чека</source>
        <translation>Receipt optical sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оптический датчик журнала</source>
        <translation>Journal optical sensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ЭКЛЗ есть</source>
        <translation>EKLZ present</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 знака после запятой в цене</source>
        <translation>2 decimal places in the price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Нижний датчик ПД</source>
        <translation>Lower document sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Верхний датчик ПД</source>
        <translation>Upper document sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рулон чековой ленты</source>
        <translation>Receipt roll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рулон контрольной ленты</source>
        <translation>Journal roll</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Занят</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>СКЗИ</source>
        <translation>Cryptographic module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Соединение с сервером</source>
        <translation>Connecting to the server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Запрет обслуживания по окончанию сертификата СКЗИ</source>
        <translation>Service blocked: cryptographic certificate expired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)</source>
        <translation>Service blocked: daily (shift) reports (Z reports) not transferred</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Запрет обслуживания по переполнению памяти СКНО</source>
        <translation>Service blocked: SKNO memory full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Идентификация прошла успешно</source>
        <translation>Identification succeeded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Не завершена процедура по переданному документу</source>
        <translation>Procedure for the transferred document not finished</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Наличие в памяти СКНО не переданных документов</source>
        <translation>Untransferred documents in SKNO memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Превышен максимальный размер электронного кассового документа</source>
        <translation>Maximum size of an electronic cash document exceeded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>СКНО исправно</source>
        <translation>SKNO OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Статус СКНО:</source>
        <translation>SKNO status:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Запрос состояния:</source>
        <translation> Status request:</translation>
    </message>
    <message>
        <location line="-67"/>
        <source> Режим: </source>
        <translation> Mode: </translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Версия ПО</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сборка ПО</source>
        <translation>Firmware build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дата ПО</source>
        <translation>Firmware date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Версия ПО ФП</source>
        <translation>Fiscal memory firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сборка ПО ФП</source>
        <translation>Fiscal memory firmware build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дата ПО ФП</source>
        <translation>Fiscal memory firmware date</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+67"/>
        <source>Подрежим</source>
        <translation>Submode</translation>
    </message>
    <message>
        <location line="-65"/>
        <location line="+67"/>
        <source>Статус режима</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Номер ККМ в зале</source>
        <translation>Register number in the hall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Номер документа</source>
        <translation>Document number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Интерфейс подключения</source>
        <translation>Connection interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Количество фискализаций</source>
        <translation>Fiscalizations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Осталось фискализаций</source>
        <translation>Fiscalizations left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Последняя закрытая смена</source>
        <translation>Last closed shift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Свободных записей в ФП</source>
        <translation>Free fiscal memory records</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Флаги ФП</source>
        <translation>Fiscal memory flags</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>24 часа в ФП кончились</source>
        <translation>24 hours in the fiscal memory are over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Смена в ФП открыта</source>
        <translation>Shift open in fiscal memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Последняя запись в ФП повреждена</source>
        <translation>Last fiscal memory record damaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Батарея ФП заряжена более 80 %</source>
        <translation>Fiscal memory battery charged over 80 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Переполнение ФП</source>
        <translation>Fiscal memory overflow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ФП2 есть</source>
        <translation>FM2 present</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ФП1 есть</source>
        <translation>FM1 present</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Режим АСПД</source>
        <translation>Automatic settlement device mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Блокировка ККТ по неверному паролю НИ</source>
        <translation>Register locked by a wrong tax inspector password</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Повреждены 3 или более записей</source>
        <translation>3 or more records damaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Повреждена запись фискализации</source>
        <translation>Fiscalization record damaged</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Тип последней записи ФП</source>
        <translation>Last fiscal memory record type</translation>
    </message>
    <message>
        <location line="+23"/>
        <source> Краткий запрос состояния:</source>
        <translation> Short status request:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Количество операций в чеке</source>
        <translation>Operations in the receipt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Напряжение батареи, В</source>
        <translation>Battery voltage, V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Напряжение источника, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Предыдущий режим ККТ</source>
        <translation>Previous register mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Температура ТПГ</source>
        <translation>Thermal head temperature</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Код ошибки при обновлении ключей</source>
        <translation>Key update error code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Статус обновления ключей</source>
        <translation>Key update status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Кол-во обновленных ключей</source>
        <translation>Keys updated</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Результат последней печати</source>
        <translation>Last print result</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> Параметры принтера:</source>
        <translation> Printer parameters:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Кодовая страница    : </source>
        <translation> Code page           : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Описание устройства : </source>
        <translation> Device description  : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Версия протокола    : </source>
        <translation> Protocol version    : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Подверсия протокола : </source>
        <translation> Protocol subversion : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Тип устройства      : </source>
        <translation> Device type         : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Подтип устройства   : </source>
        <translation> Device subtype      : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Модель устройства   : </source>
        <translation> Device model        : </translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Параметры Модели:</source>
        <translation> Model parameters:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Версия драйвера:</source>
        <translation> Driver version:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Подверсия</source>
        <translation>Subversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Релиз</source>
        <translation>Release</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сборка</source>
        <translation>Build</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Полная версия</source>
        <translation>Full version</translation>
    </message>
</context>
</TS>
