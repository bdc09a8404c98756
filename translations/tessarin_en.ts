<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../shell/fmuMain.cpp" line="129"/>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>Res</name>
    <message>
        <location filename="../shell/fmuMain.cpp" line="38"/>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="39"/>
        <source>ФН сервис</source>
        <translation>FN service</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="40"/>
        <source>ФН чеки (ФФД 1.05-1.2)</source>
        <translation>FN receipts (FFD 1.05-1.2)</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="41"/>
        <source>Чеки (ФФД 1.0)</source>
        <translation>Receipts (FFD 1.0)</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="42"/>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="43"/>
        <source>Печать текста</source>
        <translation>Text printing</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="44"/>
        <source>Печать графики</source>
        <translation>Graphics printing</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="43"/>
        <source>Запросы</source>
        <translation>Requests</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="54"/>
        <source>Длинный запрос</source>
        <translation>Long request</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="55"/>
        <source>Краткий запрос</source>
        <translation>Short request</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="56"/>
        <location filename="../shell/fmuMain.cpp" line="45"/>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="57"/>
        <source>Сбросить состояние</source>
        <translation>Reset state</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="58"/>
        <source>Параметры модели</source>
        <translation>Model parameters</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="59"/>
        <source>Версия драйвера</source>
        <translation>Driver version</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="60"/>
        <source>Таблицы...</source>
        <translation>Tables...</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="61"/>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="377"/>
        <source>Описания ошибок</source>
        <translation>Error descriptions</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="62"/>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="220"/>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="395"/>
        <source>Заводской номер</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="90"/>
        <source>Фиск./активиз. ЭКЛЗ</source>
        <translation>Fiscalization/EKLZ activation</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="91"/>
        <source>Сменный итог</source>
        <translation>Shift total</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="135"/>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="138"/>
        <source>Увеличенная точность количества</source>
        <translation>Increased quantity precision</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="139"/>
        <source>Бумага на выходе из накопителя</source>
        <translation>Paper at the stacker exit</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="140"/>
        <source>Бумага на входе в накопитель</source>
        <translation>Paper at the stacker entrance</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="142"/>
        <source>ЭКЛЗ почти заполнена</source>
        <translation>EKLZ almost full</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="143"/>
        <source>Денежный ящик открыт</source>
        <translation>Cash drawer open</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="144"/>
        <source>Крышка корпуса поднята</source>
        <translation>Case cover open</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="145"/>
        <source>Рычаг термоголовки чека опущен</source>
        <translation>Receipt thermal head lever down</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="146"/>
        <source>Рычаг термоголовки журнала опущен</source>
        <translation>Journal thermal head lever down</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="147"/>
        <source>Оптический датчик чека</source>
        <translation>Receipt optical sensor</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="148"/>
        <source>Оптический датчик журнала</source>
        <translation>Journal optical sensor</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="150"/>
        <source>ЭКЛЗ есть</source>
        <translation>EKLZ present</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="151"/>
        <source>2 знака после запятой в цене</source>
        <translation>2 decimal places in the price</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="152"/>
        <source>Нижний датчик ПД</source>
        <translation>Lower document sensor</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="153"/>
        <source>Верхний датчик ПД</source>
        <translation>Upper document sensor</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="154"/>
        <source>Рулон чековой ленты</source>
        <translation>Receipt roll</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="155"/>
        <source>Рулон контрольной ленты</source>
        <translation>Journal roll</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="161"/>
        <source>Занят</source>
        <translation>Busy</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="162"/>
        <source>СКЗИ</source>
        <translation>Cryptographic module</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="163"/>
        <source>Соединение с сервером</source>
        <translation>Connecting to the server</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="164"/>
        <source>Запрет обслуживания по окончанию сертификата СКЗИ</source>
        <translation>Service blocked: cryptographic certificate expired</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="165"/>
        <source>Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)</source>
        <translation>Service blocked: daily (shift) reports (Z reports) not transferred</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="166"/>
        <source>Запрет обслуживания по переполнению памяти СКНО</source>
        <translation>Service blocked: SKNO memory full</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="167"/>
        <source>Идентификация прошла успешно</source>
        <translation>Identification succeeded</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="168"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="179"/>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="169"/>
        <source>Не завершена процедура по переданному документу</source>
        <translation>Procedure for the transferred document not finished</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="170"/>
        <source>Наличие в памяти СКНО не переданных документов</source>
        <translation>Untransferred documents in SKNO memory</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="171"/>
        <source>Превышен максимальный размер электронного кассового документа</source>
        <translation>Maximum size of an electronic cash document exceeded</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="172"/>
        <source>СКНО исправно</source>
        <translation>SKNO OK</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="174"/>
        <source>Статус СКНО:</source>
        <translation>SKNO status:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="192"/>
        <source> Запрос состояния:</source>
        <translation> Status request:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="125"/>
        <source> Режим: </source>
        <translation> Mode: </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="194"/>
        <source>Версия ПО</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="195"/>
        <source>Сборка ПО</source>
        <translation>Firmware build</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="196"/>
        <source>Дата ПО</source>
        <translation>Firmware date</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="199"/>
        <source>Версия ПО ФП</source>
        <translation>Fiscal memory firmware version</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="200"/>
        <source>Сборка ПО ФП</source>
        <translation>Fiscal memory firmware build</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="201"/>
        <source>Дата ПО ФП</source>
        <translation>Fiscal memory firmware date</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="204"/>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="271"/>
        <source>Подрежим</source>
        <translation>Submode</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="206"/>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="273"/>
        <source>Статус режима</source>
        <translation>Mode status</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="207"/>
        <source>Номер ККМ в зале</source>
        <translation>Register number in the hall</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="208"/>
        <source>Номер документа</source>
        <translation>Document number</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="209"/>
        <source>Интерфейс подключения</source>
        <translation>Connection interface</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="212"/>
        <source>Количество фискализаций</source>
        <translation>Fiscalizations</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="213"/>
        <source>Осталось фискализаций</source>
        <translation>Fiscalizations left</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="215"/>
        <source>Последняя закрытая смена</source>
        <translation>Last closed shift</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="217"/>
        <source>Свободных записей в ФП</source>
        <translation>Free fiscal memory records</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="218"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="564"/>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="219"/>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="221"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="573"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="599"/>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="226"/>
        <source>Флаги ФП</source>
        <translation>Fiscal memory flags</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="229"/>
        <source>24 часа в ФП кончились</source>
        <translation>24 hours in the fiscal memory are over</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="230"/>
        <source>Смена в ФП открыта</source>
        <translation>Shift open in fiscal memory</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="231"/>
        <source>Последняя запись в ФП повреждена</source>
        <translation>Last fiscal memory record damaged</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="232"/>
        <source>Батарея ФП заряжена более 80 %</source>
        <translation>Fiscal memory battery charged over 80 %</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="233"/>
        <source>Переполнение ФП</source>
        <translation>Fiscal memory overflow</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="234"/>
        <source>ФП2 есть</source>
        <translation>FM2 present</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="235"/>
        <source>ФП1 есть</source>
        <translation>FM1 present</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="239"/>
        <source>Режим АСПД</source>
        <translation>Automatic settlement device mode</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="240"/>
        <source>Блокировка ККТ по неверному паролю НИ</source>
        <translation>Register locked by a wrong tax inspector password</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="243"/>
        <source>Повреждены 3 или более записей</source>
        <translation>3 or more records damaged</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="244"/>
        <source>Повреждена запись фискализации</source>
        <translation>Fiscalization record damaged</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="246"/>
        <source>Тип последней записи ФП</source>
        <translation>Last fiscal memory record type</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="269"/>
        <source> Краткий запрос состояния:</source>
        <translation> Short status request:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="274"/>
        <source>Количество операций в чеке</source>
        <translation>Operations in the receipt</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="275"/>
        <source>Напряжение батареи, В</source>
        <translation>Battery voltage, V</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="276"/>
        <source>Напряжение источника, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="278"/>
        <source>Предыдущий режим ККТ</source>
        <translation>Previous register mode</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="279"/>
        <source>Температура ТПГ</source>
        <translation>Thermal head temperature</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="283"/>
        <source>Код ошибки при обновлении ключей</source>
        <translation>Key update error code</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="285"/>
        <source>Статус обновления ключей</source>
        <translation>Key update status</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="287"/>
        <source>Кол-во обновленных ключей</source>
        <translation>Keys updated</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="290"/>
        <source>Результат последней печати</source>
        <translation>Last print result</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="304"/>
        <source> Параметры принтера:</source>
        <translation> Printer parameters:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="305"/>
        <source> Кодовая страница    : </source>
        <translation> Code page           : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="307"/>
        <source> Описание устройства : </source>
        <translation> Device description  : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="308"/>
        <source> Версия протокола    : </source>
        <translation> Protocol version    : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="309"/>
        <source> Подверсия протокола : </source>
        <translation> Protocol subversion : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="310"/>
        <source> Тип устройства      : </source>
        <translation> Device type         : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="311"/>
        <source> Подтип устройства   : </source>
        <translation> Device subtype      : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="312"/>
        <source> Модель устройства   : </source>
        <translation> Device model        : </translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="331"/>
        <source> Параметры Модели:</source>
        <translation> Model parameters:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="350"/>
        <source> Версия драйвера:</source>
        <translation> Driver version:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="351"/>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="352"/>
        <source>Подверсия</source>
        <translation>Subversion</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="353"/>
        <source>Релиз</source>
        <translation>Release</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="354"/>
        <source>Сборка</source>
        <translation>Build</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuDeviceStatus.cpp" line="355"/>
        <source>Полная версия</source>
        <translation>Full version</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="46"/>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="47"/>
        <source>БД чеков</source>
        <translation>Receipt database</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="48"/>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="336"/>
        <source>кассовой техники</source>
        <translation>cash register equipment</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="478"/>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="491"/>
        <source>Тест драйвера кассовой техники </source>
        <translation>Cash register driver test </translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="681"/>
        <source>Версия теста: </source>
        <translation>Test version: </translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="670"/>
        <source>Для измения языка необходимо перезапустить приложение</source>
        <translation>Restart the application to change the language</translation>
    </message>
    <message>
        <location filename="../shell/fmuMain.cpp" line="669"/>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Некорректное значение в поле &quot;Password&quot;</source>
        <translation type="vanished">Invalid value in field &quot;Password&quot;</translation>
    </message>
    <message>
        <location filename="../shell/untDriver.cpp" line="38"/>
        <source>Ошибка создания объекта драйвера: </source>
        <translation>Driver object creation error: </translation>
    </message>
    <message>
        <location filename="../shell/untDriver.cpp" line="193"/>
        <source>Шрифт %1 не вмещает в строку ни одного символа</source>
        <translation>Font %1 does not fit a single character into a line</translation>
    </message>
    <message>
        <location filename="../shell/untDriver.cpp" line="274"/>
        <source>Значение %1 тега %2 вне диапазона байта (от 0 до 255)</source>
        <translation>Value %1 of tag %2 is out of the byte range (0 to 255)</translation>
    </message>
    <message>
        <location filename="../shell/untUtil.cpp" line="172"/>
        <source>Некорректное значение в поле</source>
        <translation>Invalid value in field</translation>
    </message>
    <message>
        <source>Некорректное значение</source>
        <translation type="vanished">Invalid value</translation>
    </message>
    <message>
        <location filename="../shell/untUtil.cpp" line="238"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location filename="../shell/untUtil.cpp" line="310"/>
        <location filename="../shell/untUtil.cpp" line="315"/>
        <source>не задан</source>
        <translation>not set</translation>
    </message>
    <message>
        <location filename="../shell/untUtil.cpp" line="320"/>
        <source>не введен</source>
        <translation>not entered</translation>
    </message>
    <message>
        <location filename="../shell/untTypes.cpp" line="9"/>
        <source>[да]</source>
        <translation>[yes]</translation>
    </message>
    <message>
        <location filename="../shell/untTypes.cpp" line="9"/>
        <source>[нет]</source>
        <translation>[no]</translation>
    </message>
    <message>
        <location filename="../shell/BinUtils.cpp" line="55"/>
        <source>Некорректное шестнадцатеричное значение: &quot;%1&quot;</source>
        <translation>Invalid hexadecimal value: &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../shell/FileUtils.cpp" line="14"/>
        <source>Не удается открыть файл &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location filename="../shell/LangUtils.cpp" line="67"/>
        <source>Ошибка записи файла &quot;%1&quot;</source>
        <translation>Error writing file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Укажите имя компьютера</source>
        <translation type="vanished">Specify the computer name</translation>
    </message>
    <message>
        <location filename="../shell/CompName.cpp" line="158"/>
        <source>Обзор компьютеров</source>
        <translation>Browse for Computer</translation>
    </message>
    <message>
        <location filename="../shell/CompName.cpp" line="173"/>
        <source>Компьютер:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <location filename="../shell/CompName.cpp" line="189"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../shell/CompName.cpp" line="195"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/CompName.cpp" line="198"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="10"/>
        <location filename="../shell/PrinterTypes.cpp" line="30"/>
        <source>Нет открытого документа</source>
        <translation>No open document</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="11"/>
        <location filename="../shell/PrinterTypes.cpp" line="31"/>
        <source>Отчет о регистрации</source>
        <translation>Registration report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="12"/>
        <location filename="../shell/PrinterTypes.cpp" line="32"/>
        <source>Отчет об открытии смены</source>
        <translation>Shift opening report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="13"/>
        <location filename="../shell/PrinterTypes.cpp" line="33"/>
        <source>Кассовый чек</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="14"/>
        <location filename="../shell/PrinterTypes.cpp" line="36"/>
        <source>Бланк строгой отчетности</source>
        <translation>Strict reporting form</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="15"/>
        <location filename="../shell/PrinterTypes.cpp" line="34"/>
        <source>Отчет о закрытии смены</source>
        <translation>Shift closing report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="16"/>
        <location filename="../shell/PrinterTypes.cpp" line="35"/>
        <source>Отчет о закрытии фискального накопителя</source>
        <translation>Fiscal storage closing report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="17"/>
        <source>Подтверждение оператора</source>
        <translation>Operator confirmation</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="18"/>
        <location filename="../shell/PrinterTypes.cpp" line="40"/>
        <source>Отчет об изменении параметров регистрации</source>
        <translation>Registration parameters change report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="39"/>
        <source>Отчет об изменении параметров регистрации в связи с заменой ФН</source>
        <translation>Registration parameters change report due to FN replacement</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="19"/>
        <location filename="../shell/PrinterTypes.cpp" line="43"/>
        <source>Отчет о текущем состоянии расчетов</source>
        <translation>Settlement state report</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="20"/>
        <location filename="../shell/PrinterTypes.cpp" line="41"/>
        <source>Кассовый чек коррекции</source>
        <translation>Correction receipt</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="21"/>
        <location filename="../shell/PrinterTypes.cpp" line="42"/>
        <source>Бланк строгой отчетности коррекции</source>
        <translation>Correction strict reporting form</translation>
    </message>
    <message>
        <location filename="../shell/PrinterTypes.cpp" line="22"/>
        <location filename="../shell/PrinterTypes.cpp" line="44"/>
        <source>Неизвестный тип документа</source>
        <translation>Unknown document type</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="53"/>
        <source>Связь</source>
        <translation>Connection</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="55"/>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="76"/>
        <source>Устройство подключено</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="91"/>
        <source>Интерфейс:</source>
        <translation>Interface:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="92"/>
        <source>Порт:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="93"/>
        <source>Скорость:</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="94"/>
        <source>Таймаут:</source>
        <translation>Timeout:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="95"/>
        <source>TCP порт (код):</source>
        <translation>TCP port (code):</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="96"/>
        <source>TCP порт:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="99"/>
        <source>Таймаут ожидания:</source>
        <translation>Wait timeout:</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="101"/>
        <source>Установить связь</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="102"/>
        <source>Разорвать связь</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="103"/>
        <source>Получить параметры</source>
        <translation>Get parameters</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="104"/>
        <source>Установить параметры</source>
        <translation>Set parameters</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="105"/>
        <source>Ожидать подключения</source>
        <translation>Wait for connection</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="106"/>
        <source>Ожидать завершения печати</source>
        <translation>Wait for printing to end</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="107"/>
        <source>Ожидать закрытия чека</source>
        <translation>Wait for the receipt to close</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="150"/>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="151"/>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="152"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="153"/>
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="154"/>
        <source>TCP socket</source>
        <translation>TCP socket</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="178"/>
        <source>Порт %1 не имеет точного кода: код %2 означает порт %3. Связь устанавливается с портом %1.</source>
        <translation>Port %1 has no exact code: code %2 means port %3. The connection is made with port %1.</translation>
    </message>
    <message>
        <location filename="../pages/device/fmuConnection.cpp" line="184"/>
        <source>Код %1 означает порт %2.</source>
        <translation>Code %1 means port %2.</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="68"/>
        <source>Состояние ФН</source>
        <translation>FN state</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="86"/>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="87"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="111"/>
        <source>Запрос статуса ФН</source>
        <translation>FN status request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="112"/>
        <source>Запрос номера ФН</source>
        <translation>FN number request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="113"/>
        <source>Запрос срока действ. ФН</source>
        <translation>FN expiry request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="114"/>
        <source>Запрос версии ФН</source>
        <translation>FN version request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="115"/>
        <source>Запрос исполнения ФН</source>
        <translation>FN execution request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="116"/>
        <source>Запрос размера док-та в ФН</source>
        <translation>FN document size request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="117"/>
        <source>Запрос статуса поддержки ОСУ</source>
        <translation>OSU support status request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="118"/>
        <source>Запр. ресурса своб. памяти ФН</source>
        <translation>FN free memory request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="119"/>
        <source>Синхр регистры со счетч. ФН</source>
        <translation>Sync registers with FN counters</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="120"/>
        <source>Начать откр. смены в ФН</source>
        <translation>Begin shift opening in FN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="121"/>
        <source>Открыть смену в ФН</source>
        <translation>Open shift in FN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="122"/>
        <source>Начать закр. смены в ФН</source>
        <translation>Begin shift closing in FN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="123"/>
        <source>Закрыть смену в ФН</source>
        <translation>Close shift in FN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="124"/>
        <source>Начать отчет о сост. расчетов</source>
        <translation>Begin settlement state report</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="125"/>
        <source>Сформ. отчет о сост. расчетов</source>
        <translation>Build settlement state report</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="126"/>
        <source>Код запроса:</source>
        <translation>Request code:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="127"/>
        <source>Сбросить состояние ФН</source>
        <translation>Reset FN state</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="128"/>
        <source>Отменить документ в ФН</source>
        <translation>Cancel document in FN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="129"/>
        <source>Параметры текущей смены</source>
        <translation>Current shift parameters</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="130"/>
        <source>Начать закр. фиск. режима</source>
        <translation>Begin fiscal mode closing</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="131"/>
        <source>Закрыть фиск. режим</source>
        <translation>Close fiscal mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="132"/>
        <source>№ документа:</source>
        <translation>Document no.:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="133"/>
        <source>Найти фиск. документ</source>
        <translation>Find fiscal document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="134"/>
        <source>Прочитать QR чека</source>
        <translation>Read receipt QR</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="135"/>
        <source>Обновление ключей ОКП</source>
        <translation>OKP key update</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="135"/>
        <source>Требуется прошивка 13.02.23 и новее</source>
        <translation>Firmware 13.02.23 or newer is required</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="138"/>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="169"/>
        <source>Нет данных документа</source>
        <translation>No document data</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="170"/>
        <source>Получены данные документа</source>
        <translation>Document data received</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="171"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="180"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="189"/>
        <source>Неизвестное значение</source>
        <translation>Unknown value</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="178"/>
        <source>Смена закрыта</source>
        <translation>Shift closed</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="187"/>
        <source>Отладочная версия</source>
        <translation>Debug version</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="188"/>
        <source>Серийная версия</source>
        <translation>Release version</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="197"/>
        <source>ФН поддерживает ОСУ, функция не активна</source>
        <translation>FN supports OSU, the function is not active</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="198"/>
        <source>ФН поддерживает ОСУ, функция активна</source>
        <translation>FN supports OSU, the function is active</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="199"/>
        <source>ФН не поддерживает ОСУ</source>
        <translation>FN does not support OSU</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="200"/>
        <source>Неизвестный код ответа</source>
        <translation>Unknown answer code</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="208"/>
        <source>Успешно. 0 ключей обновлено</source>
        <translation>Success. 0 keys updated</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="209"/>
        <source>Успешно. 1 ключ обновлен</source>
        <translation>Success. 1 key updated</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="210"/>
        <source>Успешно. 2 ключа обновлено</source>
        <translation>Success. 2 keys updated</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="212"/>
        <source>Ошибка. См. напечатанное.</source>
        <translation>Error. See the printout.</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="213"/>
        <source> Либо не поддерживается данной прошивкой,</source>
        <translation> Either not supported by this firmware,</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="214"/>
        <source> либо ключи уже обновлены</source>
        <translation> or the keys are already updated</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="215"/>
        <source>Нет связи с сервером ОКП</source>
        <translation>No connection to the OKP server</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="216"/>
        <source>Неизвестный ответ</source>
        <translation>Unknown answer</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="250"/>
        <source>Некорректное значение параметра &quot;%1&quot;: нужны 4 байта в шестнадцатеричном виде</source>
        <translation>Invalid value of parameter &quot;%1&quot;: 4 bytes in hexadecimal are needed</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="285"/>
        <source>Состояние фазы жизни</source>
        <translation>Life phase state</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="287"/>
        <source>Проведена настройка ФН</source>
        <translation>FN set up</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="288"/>
        <source>Открыт фискальный режим</source>
        <translation>Fiscal mode open</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="289"/>
        <source>Закрыт фискальный режим</source>
        <translation>Fiscal mode closed</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="290"/>
        <source>Закончена передача фискальных данных в ОФД</source>
        <translation>Fiscal data transfer to the OFD finished</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="302"/>
        <source>Текущий документ</source>
        <translation>Current document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="304"/>
        <source>Данные документа</source>
        <translation>Document data</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="306"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="463"/>
        <source>Состояние смены</source>
        <translation>Shift state</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="308"/>
        <source>Флаги предупреждения</source>
        <translation>Warning flags</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="310"/>
        <source>Дата и время ФН</source>
        <translation>FN date and time</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="311"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="322"/>
        <source>Номер ФН</source>
        <translation>FN number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="312"/>
        <source>Номер последнего ФД</source>
        <translation>Last FD number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="332"/>
        <source>Срок действия ФН</source>
        <translation>FN expiry</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="333"/>
        <source>Кол-во оставшихся отчетов о перерегистрации</source>
        <translation>Re-registration reports left</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="335"/>
        <source>Выполнено отчетов о перерегистрации</source>
        <translation>Re-registration reports made</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="346"/>
        <source>Версия ПО ФН</source>
        <translation>FN firmware version</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="347"/>
        <source>Тип ПО ФН</source>
        <translation>FN firmware type</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="358"/>
        <source>Исполнение ФН:</source>
        <translation>FN execution:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="370"/>
        <source>Размер текущего документа для ОФД, байт</source>
        <translation>Size of the current document for the OFD, bytes</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="371"/>
        <source>Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт</source>
        <translation>Size of the current marked goods sale notification for the marking system, bytes</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="383"/>
        <source>Статус поддержки ОСУ:</source>
        <translation>OSU support status:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="395"/>
        <source>Ресурс данных 5 летнего хранения</source>
        <translation>5-year storage data resource</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="396"/>
        <source>документов</source>
        <translation>documents</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="397"/>
        <source>Ресурс данных 30 дневного хранения</source>
        <translation>30-day storage data resource</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="398"/>
        <source>Кб</source>
        <translation>KB</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="401"/>
        <source>Процент заполнения оласти хранения увед. о реализации маркир. товара</source>
        <translation>Fill percentage of the marked goods sale notification storage</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="422"/>
        <source>Состояние обновления ключей:</source>
        <translation>Key update state:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="437"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="483"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="565"/>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="438"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="484"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="566"/>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="439"/>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Number of unconfirmed documents</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="440"/>
        <source>Дата первого неподтвержденного документа</source>
        <translation>Date of the first unconfirmed document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="462"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="584"/>
        <source>Номер смены</source>
        <translation>Shift number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="464"/>
        <source>Номер чека</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="472"/>
        <source>Закрытие фискального режима?</source>
        <translation>Close the fiscal mode?</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="473"/>
        <source>Вы уверены, что хотите произвести закрытие фискального режима?</source>
        <translation>Are you sure you want to close the fiscal mode?</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="474"/>
        <source>Данное действие необратимо.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="508"/>
        <source>Результат обновления ключей ОКП: </source>
        <translation>OKP key update result: </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="519"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="524"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="538"/>
        <source>Тип фиск. документа</source>
        <translation>Fiscal document type</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="540"/>
        <source>Получена ли квитанция из ОФД</source>
        <translation>OFD receipt received</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="574"/>
        <source>ИНН ОФД</source>
        <translation>OFD INN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="575"/>
        <location filename="../pages/fiscal/fmuFN.cpp" line="600"/>
        <source>Рег. номер ККТ</source>
        <translation>Register reg. number</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="591"/>
        <source>Тип операции</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="592"/>
        <source>Сумма операции</source>
        <translation>Operation sum</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="607"/>
        <source>Код причины перерегистрации</source>
        <translation>Re-registration reason code</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="615"/>
        <source>Кол-во неподтвержд. документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="616"/>
        <source>Дата 1-го неподтвержд. документа</source>
        <translation>Date of 1st unconfirmed document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="622"/>
        <source>Код сист. налогообложения</source>
        <translation>Taxation system code</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="623"/>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="184"/>
        <source>ОСН</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="623"/>
        <source>УСН доход</source>
        <translation>Simplified, income</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="624"/>
        <source>УСН доход минус расход</source>
        <translation>Simplified, income minus expense</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="624"/>
        <source>ЕНВД</source>
        <translation>UTII</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="625"/>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="187"/>
        <source>ЕСХН</source>
        <translation>UAT</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="625"/>
        <source>Патент</source>
        <translation>Patent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="631"/>
        <source>Режим работы</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="632"/>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="632"/>
        <source>Автономный режим</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="633"/>
        <source>Автоматический режим</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="634"/>
        <source>Применение в сфере услуг</source>
        <translation>Use in services</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="635"/>
        <source>Режим БСО</source>
        <translation>Strict reporting form mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="635"/>
        <source>Применение в Интернет</source>
        <translation>Internet use</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="641"/>
        <source>Расширенные признаки работы ККТ</source>
        <translation>Extended register work flags</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="642"/>
        <source>Продажа подакцизного товара</source>
        <translation>Sale of excise goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="643"/>
        <source>Признак проведения азартных игр</source>
        <translation>Gambling flag</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="644"/>
        <source>Признак проведения лотереи</source>
        <translation>Lottery flag</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="645"/>
        <source>Признак установки принтера в автомате</source>
        <translation>Printer installed in an automatic device</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="656"/>
        <source>Код причины изменения сведений о ККТ</source>
        <translation>Register data change reason code</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="659"/>
        <source>Замена фискального накопителя</source>
        <translation>Fiscal storage replacement</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="660"/>
        <source>Замена оператора фискальных данных</source>
        <translation>Fiscal data operator change</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="661"/>
        <source>Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>Change of the cash register user&apos;s name</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="662"/>
        <source>Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>Change of the address and (or) place of installation (use) of the cash register</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="663"/>
        <source>Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>Switching the register from offline mode to data transfer mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="664"/>
        <source>Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>Switching the register from data transfer mode to offline mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="665"/>
        <source>Изменение версии модели ККТ</source>
        <translation>Register model version change</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="666"/>
        <source>Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>Change of the list of taxation systems used in settlements</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="667"/>
        <source>Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>Change of the number of the automatic settlement device in which the register is used</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="668"/>
        <source>Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>Switching the register from automatic mode to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="669"/>
        <source>Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>Switching the register from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="670"/>
        <source>Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>Switching the register from a mode without strict reporting forms to a mode with strict reporting forms</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="671"/>
        <source>Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>Switching the register from a mode with strict reporting forms to a mode without them</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="672"/>
        <source>Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>Switching the register from Internet settlement mode (receipts and strict reporting forms need not be printed) to a mode that prints receipts and strict reporting forms</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="673"/>
        <source>Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>Switching the register from a mode that prints receipts and strict reporting forms to Internet settlement mode (they need not be printed)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="674"/>
        <source>Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode with paying agent (subagent) or bank paying agent services to a mode without these services</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="675"/>
        <source>Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode without paying agent (subagent) or bank paying agent services to a mode with these services</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="676"/>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode allowing its use for gambling bets and win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="677"/>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode not allowing its use for gambling bets and win payouts to a mode allowing it</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="678"/>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="679"/>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode not allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode allowing it</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="680"/>
        <source>Изменение версии ФФД</source>
        <translation>FFD version change</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFN.cpp" line="681"/>
        <source>Иные причины</source>
        <translation>Other reasons</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="60"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="185"/>
        <source>УСНД</source>
        <translation>Simplified income</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="186"/>
        <source>УСНДМР</source>
        <translation>Simplified income-expense</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="188"/>
        <source>ПСН</source>
        <translation>Patent</translation>
    </message>
</context>
<context>
    <name>tessarin::TExPaymentsForm</name>
    <message>
        <location filename="../pages/printing/ExPaymentsForm.cpp" line="27"/>
        <source>Доп. типы оплаты</source>
        <translation>Add. payment types</translation>
    </message>
    <message>
        <location filename="../pages/printing/ExPaymentsForm.cpp" line="34"/>
        <source>Сумма %1:</source>
        <translation>Sum %1:</translation>
    </message>
    <message>
        <location filename="../pages/printing/ExPaymentsForm.cpp" line="46"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFNAgent</name>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="101"/>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="113"/>
        <source>Агент</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="103"/>
        <source>Передавать теги в составе позиции</source>
        <translation>Send tags as part of the item</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="106"/>
        <source>Передавать теги в составе документа</source>
        <translation>Send tags as part of the document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="109"/>
        <source>Признак агента</source>
        <translation>Agent flag</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="111"/>
        <source>Банк. пл. агент</source>
        <translation>Bank paying agent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="111"/>
        <source>Банк. пл. субагент</source>
        <translation>Bank paying subagent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="111"/>
        <source>Пл. агент</source>
        <translation>Paying agent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="112"/>
        <source>Пл. субагент</source>
        <translation>Paying subagent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="112"/>
        <source>Поверенный</source>
        <translation>Attorney</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="112"/>
        <source>Комиссионер</source>
        <translation>Commission agent</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="133"/>
        <source>Передавать тег %1</source>
        <translation>Send tag %1</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="141"/>
        <source>Данные агента</source>
        <translation>Agent data</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="145"/>
        <source>Тел. оператора перевода*:</source>
        <translation>Transfer operator phone*:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="146"/>
        <source>Опер. плат. агента:</source>
        <translation>Paying agent operation:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="147"/>
        <source>Тел. плат. агента*:</source>
        <translation>Paying agent phone*:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="148"/>
        <source>Тел. опер. по приему плат.*:</source>
        <translation>Payment operator phone*:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="149"/>
        <source>Наим. операт. перевода:</source>
        <translation>Transfer operator name:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="150"/>
        <source>Адр. операт. перевода:</source>
        <translation>Transfer operator address:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="151"/>
        <source>ИНН операт. перевода:</source>
        <translation>Transfer operator INN:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="154"/>
        <source>Данные поставщика</source>
        <translation>Supplier data</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="157"/>
        <source>Тел. поставщика*:</source>
        <translation>Supplier phone*:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="158"/>
        <source>Наим. поставщика:</source>
        <translation>Supplier name:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="159"/>
        <source>ИНН поставщика:</source>
        <translation>Supplier INN:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="164"/>
        <source>* Можно указать несколько телефонных номеров, разделив их запятой</source>
        <translation>* Several phone numbers can be given, separated by commas</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="171"/>
        <source>Передать признак агента</source>
        <translation>Send agent flag</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="172"/>
        <source>Передать данные агента</source>
        <translation>Send agent data</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="173"/>
        <source>Передать ИНН поставщика</source>
        <translation>Send supplier INN</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNAgent.cpp" line="174"/>
        <source>Передать данные поставщика</source>
        <translation>Send supplier data</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFNOperation</name>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="105"/>
        <source>Операции ФН</source>
        <translation>FN operations</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="135"/>
        <source>Товар</source>
        <translation>Goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="138"/>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="273"/>
        <source>Налог:</source>
        <translation>Tax:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="140"/>
        <source>Сумма:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="143"/>
        <source>1. Предоплата 100%</source>
        <translation>1. Prepayment 100%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="143"/>
        <source>2. Частичная предоплата</source>
        <translation>2. Partial prepayment</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="143"/>
        <source>3. Аванс</source>
        <translation>3. Advance</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="144"/>
        <source>4. Полный расчет</source>
        <translation>4. Full payment</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="144"/>
        <source>5. Частичный расчет и кредит</source>
        <translation>5. Partial payment and credit</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="144"/>
        <source>6. Передача в кредит</source>
        <translation>6. Transfer on credit</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="145"/>
        <source>7. Оплата кредита</source>
        <translation>7. Credit payment</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="148"/>
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation>Fractional quantity (FFD 1.2):</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="155"/>
        <source>1. НДС 20%</source>
        <translation>1. VAT 20%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="155"/>
        <source>2. НДС 10%</source>
        <translation>2. VAT 10%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="155"/>
        <source>3. НДС 0%</source>
        <translation>3. VAT 0%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="155"/>
        <source>4. БЕЗ НДС</source>
        <translation>4. NO VAT</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="156"/>
        <source>5. НДС 20/120</source>
        <translation>5. VAT 20/120</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="156"/>
        <source>6. НДС 10/110</source>
        <translation>6. VAT 10/110</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="156"/>
        <source>7. НДС 5%</source>
        <translation>7. VAT 5%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="156"/>
        <source>8. НДС 7%</source>
        <translation>8. VAT 7%</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="157"/>
        <source>9. НДС 5/105</source>
        <translation>9. VAT 5/105</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="157"/>
        <source>10.НДС 7/107</source>
        <translation>10.VAT 7/107</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="158"/>
        <source>Приход</source>
        <translation>Sale</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="158"/>
        <source>Возврат прихода</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="158"/>
        <source>Расход</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="158"/>
        <source>Возврат расхода</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="161"/>
        <source>%1 отдел</source>
        <translation>Department %1</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="165"/>
        <source>Строка для печати</source>
        <translation>String for printing</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="178"/>
        <source>Передавать НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation>Send VAT: 5%, 7%, 5/105, 7/107  </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="193"/>
        <source>1. Товар</source>
        <translation>1. Goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="193"/>
        <source>2. Подакцизный товар</source>
        <translation>2. Excise goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="193"/>
        <source>3. Работа</source>
        <translation>3. Work</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="193"/>
        <source>4. Услуга</source>
        <translation>4. Service</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="194"/>
        <source>5. Ставка азартной игры</source>
        <translation>5. Gambling bet</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="194"/>
        <source>6. Выигрыш азартной игры</source>
        <translation>6. Gambling win</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="194"/>
        <source>7. Лотерейный билет</source>
        <translation>7. Lottery ticket</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="195"/>
        <source>8. Выигрыш лотереи</source>
        <translation>8. Lottery win</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="195"/>
        <source>9. Предоставление РИД</source>
        <translation>9. Intellectual property</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="195"/>
        <source>10. Платеж</source>
        <translation>10. Payment</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="196"/>
        <source>11. Агентское вознаграждение</source>
        <translation>11. Agent fee</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="196"/>
        <source>12. Выплата</source>
        <translation>12. Payout</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="196"/>
        <source>13. Иной предмет расчета</source>
        <translation>13. Other item</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="197"/>
        <source>14. Имущественное право</source>
        <translation>14. Property right</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="197"/>
        <source>15. Внереализационный доход</source>
        <translation>15. Non-operating income</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="197"/>
        <source>16. Страховые взносы</source>
        <translation>16. Insurance contributions</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="198"/>
        <source>17. Торговый сбор</source>
        <translation>17. Trade fee</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="198"/>
        <source>18. Туристический налог</source>
        <translation>18. Tourist tax</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="198"/>
        <source>19. Залог</source>
        <translation>19. Deposit</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="198"/>
        <source>20. Расход</source>
        <translation>20. Expense</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="199"/>
        <source>21. Взносы на ОПС ИП</source>
        <translation>21. Pension insurance contributions (sole proprietor)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="199"/>
        <source>22. Взносы на ОПС</source>
        <translation>22. Pension insurance contributions</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="199"/>
        <source>23. Взносы на ОМС ИП</source>
        <translation>23. Medical insurance contributions (sole proprietor)</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="200"/>
        <source>24. Взносы на ОМС</source>
        <translation>24. Medical insurance contributions</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="200"/>
        <source>25. Взносы на ОСС</source>
        <translation>25. Social insurance contributions</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="200"/>
        <source>26. Платеж казино</source>
        <translation>26. Casino payment</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="200"/>
        <source>27. Выдача ДС</source>
        <translation>27. Cash withdrawal</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="201"/>
        <source>30. АТНМ</source>
        <translation>30. Unmarked excise goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="201"/>
        <source>31. АТМ</source>
        <translation>31. Marked excise goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="201"/>
        <source>32. ТНМ</source>
        <translation>32. Unmarked goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="201"/>
        <source>33. ТМ</source>
        <translation>33. Marked goods</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="204"/>
        <source>0. Автоматический выбор</source>
        <translation>0. Automatic choice</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="204"/>
        <source>1. Штучный товар реализован</source>
        <translation>1. Piece goods sold</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="205"/>
        <source>2. Мерный товар в стадии реализации</source>
        <translation>2. Measured goods being sold</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="205"/>
        <source>3. Штучный товар возвращен</source>
        <translation>3. Piece goods returned</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="206"/>
        <source>4. Часть товара возвращена</source>
        <translation>4. Part of the goods returned</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="206"/>
        <source>5. Штучный товар, в стадии реализации</source>
        <translation>5. Piece goods being sold</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="207"/>
        <source>6. Мерный товар, реализован</source>
        <translation>6. Measured goods sold</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="207"/>
        <source>255. Статус товара не изменился</source>
        <translation>255. Goods status unchanged</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="220"/>
        <source>Открыть чек</source>
        <translation>Open receipt</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="221"/>
        <source>Открыть чек коррекции</source>
        <translation>Open correction receipt</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="223"/>
        <source>Добавить позицию v2</source>
        <translation>Add item v2</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="224"/>
        <source>Добавить позицию v2 + Агент*</source>
        <translation>Add item v2 + Agent*</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="226"/>
        <source>Подытог чека</source>
        <translation>Receipt subtotal</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="227"/>
        <source>Закрытие чека расширенное v2</source>
        <translation>Extended receipt closing v2</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="229"/>
        <source>Внесение</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="230"/>
        <source>Выплата</source>
        <translation>Payout</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="231"/>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="233"/>
        <source>Печать копии последнего документа</source>
        <translation>Print a copy of the last document</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="235"/>
        <source>Адм. отмена чека</source>
        <translation>Admin. receipt cancel</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="236"/>
        <source>Запрос необнуляемых сумм</source>
        <translation>Non-clearable sums request</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="238"/>
        <source>Расширен. типы оплат...</source>
        <translation>Extended payment types...</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="239"/>
        <source>*Данные агента указываются на закладке &quot;Агент&quot;</source>
        <translation>*Agent data are entered on the &quot;Agent&quot; tab</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="248"/>
        <source>Наименов.:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="250"/>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="252"/>
        <source>Кол-во:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="258"/>
        <source>Призн. способа расч.:</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="260"/>
        <source>Призн. предм. расч.:</source>
        <translation>Item type:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="262"/>
        <source>Присв. статус товара:</source>
        <translation>Assigned goods status:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="264"/>
        <source>Мера кол-ва (ФФД 1.2):</source>
        <translation>Quantity measure (FFD 1.2):</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="268"/>
        <source>Числитель:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="270"/>
        <source>Знаменатель:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="275"/>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="277"/>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="282"/>
        <source>Закрытие чека:</source>
        <translation>Receipt closing:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="283"/>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="285"/>
        <source>Наличн.:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="285"/>
        <source>Безнал.:</source>
        <translation>Cashless:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="286"/>
        <source>Аванс:</source>
        <translation>Advance:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="286"/>
        <source>Кредит:</source>
        <translation>Credit:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="287"/>
        <source>ВП:</source>
        <translation>Counter provision:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="289"/>
        <source>НДС 20%, сумма:</source>
        <translation>VAT 20%, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="290"/>
        <source>НДС 10%, сумма:</source>
        <translation>VAT 10%, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="291"/>
        <source>НДС 0%, сумма:</source>
        <translation>VAT 0%, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="292"/>
        <source>БЕЗ НДС, сумма:</source>
        <translation>NO VAT, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="293"/>
        <source>НДС 20/120, сумма:</source>
        <translation>VAT 20/120, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="294"/>
        <source>НДС 10/110, сумма:</source>
        <translation>VAT 10/110, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="295"/>
        <source>НДС 5%, сумма:</source>
        <translation>VAT 5%, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="296"/>
        <source>НДС 7%, сумма:</source>
        <translation>VAT 7%, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="297"/>
        <source>НДС 5/105, сумма:</source>
        <translation>VAT 5/105, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="298"/>
        <source>НДС 7/107, сумма:</source>
        <translation>VAT 7/107, sum:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="305"/>
        <source>Округление до рубля, коп.:</source>
        <translation>Rounding to rouble, kopecks:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="307"/>
        <source>СНО:</source>
        <translation>Taxation:</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="387"/>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="564"/>
        <source>Диалог дополнительных типов оплаты не создан</source>
        <translation>The additional payment types dialog is not created</translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="469"/>
        <source>Подытог чека: </source>
        <translation>Receipt subtotal: </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="495"/>
        <source>Сдача: </source>
        <translation>Change: </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="496"/>
        <source>№ ФД : </source>
        <translation>FD no.: </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="497"/>
        <source>ФП   : </source>
        <translation>FM   : </translation>
    </message>
    <message>
        <location filename="../pages/fiscal/fmuFNOperation.cpp" line="558"/>
        <source>Сумма %1: </source>
        <translation>Sum %1: </translation>
    </message>
</context>
</TS>
