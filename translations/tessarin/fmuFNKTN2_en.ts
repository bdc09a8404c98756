<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNKTN2</name>
    <message>
        <source>КТ 2</source>
        <translation>KT 2</translation>
    </message>
    <message>
        <source>Код маркировки (символ 0x1D пишется как &quot;&lt;0x1D&gt;&quot;, Ctrl+]; при вставке заменяется автоматически):</source>
        <translation>Marking code (write the character 0x1D as &quot;&lt;0x1D&gt;&quot; or press Ctrl+]; pasting replaces it automatically):</translation>
    </message>
    <message>
        <source>Интерпретировать как ASCII</source>
        <translation>Interpret as ASCII</translation>
    </message>
    <message>
        <source>Интерпретировать как HEX</source>
        <translation>Interpret as HEX</translation>
    </message>
    <message>
        <source>Признак ОСУ</source>
        <translation>OSU flag</translation>
    </message>
    <message>
        <source>Выделять КТ из КМ</source>
        <translation>Take the product code out of the marking code</translation>
    </message>
    <message>
        <source>1. Штучный товар, реализован</source>
        <translation>1. Piece goods sold</translation>
    </message>
    <message>
        <source>2. Мерный товар, в стадии реализации</source>
        <translation>2. Measured goods being sold</translation>
    </message>
    <message>
        <source>3. Штучный товар, возвращен</source>
        <translation>3. Piece goods returned</translation>
    </message>
    <message>
        <source>4. Часть товара, возвращена</source>
        <translation>4. Part of the goods returned</translation>
    </message>
    <message>
        <source>5. Штучный товар, в стадии реализации</source>
        <translation>5. Piece goods being sold</translation>
    </message>
    <message>
        <source>6. Мерный товар, реализован</source>
        <translation>6. Measured goods sold</translation>
    </message>
    <message>
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation>Fractional quantity (FFD 1.2):</translation>
    </message>
    <message>
        <source>Выгрузка уведомлений на закладке &quot;Архив ФН&quot;</source>
        <translation>Notifications are exported on the &quot;FN archive&quot; tab</translation>
    </message>
    <message>
        <source>Передать и распознать КТ</source>
        <translation>Send and recognise the code</translation>
    </message>
    <message>
        <source>Проверить код маркировки</source>
        <translation>Check the marking code</translation>
    </message>
    <message>
        <source>Принять КМ</source>
        <translation>Accept the code</translation>
    </message>
    <message>
        <source>Отвергнуть КМ</source>
        <translation>Decline the code</translation>
    </message>
    <message>
        <source>Получить сост. передачи увед.</source>
        <translation>Notification transfer state</translation>
    </message>
    <message>
        <source>Запрос статуса по работе с КМ</source>
        <translation>Marking work status</translation>
    </message>
    <message>
        <source>Очистить рез-ты проверок КМ</source>
        <translation>Clear the check results</translation>
    </message>
    <message>
        <source>Начать чтение уведомлений</source>
        <translation>Begin reading notifications</translation>
    </message>
    <message>
        <source>Прочитать блок уведомления</source>
        <translation>Read a notification block</translation>
    </message>
    <message>
        <source>Прочитать уведомление</source>
        <translation>Read a notification</translation>
    </message>
    <message>
        <source>Подтвердить выгрузку</source>
        <translation>Confirm the export</translation>
    </message>
    <message>
        <source>Уведомление</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Планируемый статус:</source>
        <translation>Planned status:</translation>
    </message>
    <message>
        <source>Мера количества:</source>
        <translation>Unit of measure:</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Числитель:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <source>Знаменатель:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>CRC</source>
        <translation>CRC</translation>
    </message>
    <message>
        <source>Нераспознанный код</source>
        <translation>Unrecognised code</translation>
    </message>
    <message>
        <source>Код EAN-8, UPC-E</source>
        <translation>EAN-8, UPC-E code</translation>
    </message>
    <message>
        <source>Код EAN-13, UPC-A</source>
        <translation>EAN-13, UPC-A code</translation>
    </message>
    <message>
        <source>Код ITF-14</source>
        <translation>ITF-14 code</translation>
    </message>
    <message>
        <source>Код GS1 Data Matrix</source>
        <translation>GS1 Data Matrix code</translation>
    </message>
    <message>
        <source>ОСУ EAN-8</source>
        <translation>OSU EAN-8</translation>
    </message>
    <message>
        <source>ОСУ EAN-13</source>
        <translation>OSU EAN-13</translation>
    </message>
    <message>
        <source>ОСУ GTIN ITF14</source>
        <translation>OSU GTIN ITF14</translation>
    </message>
    <message>
        <source>Код мехового изделия</source>
        <translation>Fur product code</translation>
    </message>
    <message>
        <source>Код EGAIS 2.0 PDF14</source>
        <translation>EGAIS 2.0 PDF14 code</translation>
    </message>
    <message>
        <source>Код EGAIS 3.0 Data Matrix</source>
        <translation>EGAIS 3.0 Data Matrix code</translation>
    </message>
    <message>
        <source>Неизвестный тип</source>
        <translation>Unknown type</translation>
    </message>
    <message>
        <source>КМ-88</source>
        <translation>KM-88</translation>
    </message>
    <message>
        <source>Симметричный</source>
        <translation>Symmetric</translation>
    </message>
    <message>
        <source>Табачный</source>
        <translation>Tobacco</translation>
    </message>
    <message>
        <source>КМ-44</source>
        <translation>KM-44</translation>
    </message>
    <message>
        <source>GS-1 без маркировки</source>
        <translation>GS-1 without marking</translation>
    </message>
    <message>
        <source>Тип КМ не идентифицирован</source>
        <translation>Marking code type not identified</translation>
    </message>
    <message>
        <source>Короткий КМ</source>
        <translation>Short marking code</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 88 символов, подлежащим проверке в ФН</source>
        <translation>Marking code with an 88-character check value, checked by the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 44 символа, не подлежащим проверке в ФН</source>
        <translation>Marking code with a 44-character check value, not checked by the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН</source>
        <translation>Marking code with a 44-character check value, checked by the FN</translation>
    </message>
    <message>
        <source>КМ со значением кода проверки длиной 4 символа, не подлежащим проверке в ФН</source>
        <translation>Marking code with a 4-character check value, not checked by the FN</translation>
    </message>
    <message>
        <source>КМ не подлежит проверке</source>
        <translation>The marking code is not to be checked</translation>
    </message>
    <message>
        <source>неизвестное значение</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>КМ проверен в ФН</source>
        <translation>The marking code was checked by the FN</translation>
    </message>
    <message>
        <source>КМ данного типа не подлежит проверке в ФН</source>
        <translation>Marking codes of this type are not checked by the FN</translation>
    </message>
    <message>
        <source>ФН не содержит ключ проверки кода проверки этого КМ</source>
        <translation>The FN holds no key for this marking code&apos;s check value</translation>
    </message>
    <message>
        <source>Проверка невозможна, так как отсутствуют теги 91 и / или 92 или их формат неверный</source>
        <translation>No check possible: tags 91 and/or 92 are missing or malformed</translation>
    </message>
    <message>
        <source>Внутренняя ошибка в ФН при проверке этого КМ</source>
        <translation>Internal FN error while checking this marking code</translation>
    </message>
    <message>
        <source>Ошибок нет</source>
        <translation>No errors</translation>
    </message>
    <message>
        <source>Сервер не ответил в течение таймаута или онлайн-проверка не выполнялась</source>
        <translation>The server did not answer in time, or no online check was made</translation>
    </message>
    <message>
        <source>Неверный фискальный признак</source>
        <translation>Wrong fiscal sign</translation>
    </message>
    <message>
        <source>Неверный формат ответа</source>
        <translation>Wrong answer format</translation>
    </message>
    <message>
        <source>Неверный номер запроса в ответе</source>
        <translation>Wrong request number in the answer</translation>
    </message>
    <message>
        <source>Неверный номер ФН</source>
        <translation>Wrong FN number</translation>
    </message>
    <message>
        <source>Неверный CRC блока данных</source>
        <translation>Wrong CRC of the data block</translation>
    </message>
    <message>
        <source>Неверная длина ответа</source>
        <translation>Wrong answer length</translation>
    </message>
    <message>
        <source>нет активного обмена</source>
        <translation>no exchange in progress</translation>
    </message>
    <message>
        <source>начато чтение уведомления</source>
        <translation>reading of a notification begun</translation>
    </message>
    <message>
        <source>ожидание квитанции на уведомление</source>
        <translation>waiting for the receipt of a notification</translation>
    </message>
    <message>
        <source>работа с КМ временно заблокирована</source>
        <translation>work with marking codes temporarily blocked</translation>
    </message>
    <message>
        <source>нет КМ на проверке</source>
        <translation>no marking code under check</translation>
    </message>
    <message>
        <source>передан КМ в команде B1h</source>
        <translation>marking code passed in command B1h</translation>
    </message>
    <message>
        <source>сформирован запрос о статусе КМ в команде B5h</source>
        <translation>status request formed in command B5h</translation>
    </message>
    <message>
        <source>получен ответ на запрос о статусе КМ в команде B6h</source>
        <translation>status answer received in command B6h</translation>
    </message>
    <message>
        <source>уведомление о реализации не формируется</source>
        <translation>no sale notification being formed</translation>
    </message>
    <message>
        <source>начато формирование уведомления о реализации</source>
        <translation>sale notification being formed</translation>
    </message>
    <message>
        <source>менее чем 50%</source>
        <translation>less than 50%</translation>
    </message>
    <message>
        <source>от 50 до 80%</source>
        <translation>50 to 80%</translation>
    </message>
    <message>
        <source>от 80 до 90%</source>
        <translation>80 to 90%</translation>
    </message>
    <message>
        <source>более чем 90%</source>
        <translation>more than 90%</translation>
    </message>
    <message>
        <source>код маркировки проверен фискальным накопителем с использованием ключа проверки КП</source>
        <translation>the marking code was checked by the FN with the check key</translation>
    </message>
    <message>
        <source>код маркировки не может быть проверен фискальным накопителем с использованием ключа проверки КП</source>
        <translation>the marking code cannot be checked by the FN with the check key</translation>
    </message>
    <message>
        <source>результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП положительный</source>
        <translation>the FN&apos;s check of the check value with the check key is positive</translation>
    </message>
    <message>
        <source>результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП отрицательный</source>
        <translation>the FN&apos;s check of the check value with the check key is negative</translation>
    </message>
    <message>
        <source>код маркировки проверен</source>
        <translation>the marking code was checked</translation>
    </message>
    <message>
        <source>результат проверки КП КМ положительный</source>
        <translation>the check of the check value is positive</translation>
    </message>
    <message>
        <source>проверка статуса ОИСМ выполнена</source>
        <translation>the status check by the marking system was made</translation>
    </message>
    <message>
        <source>от ОИСМ получены сведения, что планируемый статус товара корректен</source>
        <translation>the marking system reports the planned item status as correct</translation>
    </message>
    <message>
        <source>результат проверки КП КМ сформирован ККТ, работающей в автономном режиме</source>
        <translation>the check result was made by a register working offline</translation>
    </message>
    <message>
        <source>код маркировки не был проверен ФН и (или) ОИСМ</source>
        <translation>the marking code was not checked by the FN and/or the marking system</translation>
    </message>
    <message>
        <source>результат проверки КП КМ отрицательный или код маркировки не был проверен</source>
        <translation>the check of the check value is negative, or the code was not checked</translation>
    </message>
    <message>
        <source>сведения о статусе товара от ОИСМ не получены</source>
        <translation>no item status received from the marking system</translation>
    </message>
    <message>
        <source>от ОИСМ получены сведения, что планируемый статус товара некорректен или сведения о статусе товара от ОИСМ не получены</source>
        <translation>the marking system reports the planned item status as incorrect, or no status was received</translation>
    </message>
    <message>
        <source>результат проверки КП КМ и статуса товара сформирован ККТ, работающей в режиме передачи данных</source>
        <translation>the check results were made by a register working online</translation>
    </message>
    <message>
        <source>Статус локальной проверки</source>
        <translation>Local check status</translation>
    </message>
    <message>
        <source>Результат локальной проверки</source>
        <translation>Local check result</translation>
    </message>
    <message>
        <source>Распознанный тип КМ</source>
        <translation>Recognised code type</translation>
    </message>
    <message>
        <source>Код ответа ФН на команду онлайн-проверки</source>
        <translation>FN answer to the online check</translation>
    </message>
    <message>
        <source>Результат проверки КМ</source>
        <translation>Check result</translation>
    </message>
    <message>
        <source>Реквизиты ответа сервера</source>
        <translation>Server answer tags</translation>
    </message>
    <message>
        <source>Причина ошибки</source>
        <translation>Error reason</translation>
    </message>
    <message>
        <source>Распознанный тип КТ</source>
        <translation>Recognised code type</translation>
    </message>
    <message>
        <source>Сохраненный результат проверки КМ</source>
        <translation>Saved check result</translation>
    </message>
    <message>
        <source>Состояние передачи уведомлений</source>
        <translation>Notification transfer state</translation>
    </message>
    <message>
        <source>Количество уведомлений в очереди</source>
        <translation>Notifications in the queue</translation>
    </message>
    <message>
        <source>Номер текущего уведомления</source>
        <translation>Current notification number</translation>
    </message>
    <message>
        <source>Дата и время текущего уведомления</source>
        <translation>Current notification date</translation>
    </message>
    <message>
        <source>на все уведомления получена квитанция</source>
        <translation>every notification has its receipt</translation>
    </message>
    <message>
        <source>Заполн. обл. хранения уведомлений</source>
        <translation>Notification storage in use</translation>
    </message>
    <message>
        <source>Состояние проверки КМ</source>
        <translation>Code check state</translation>
    </message>
    <message>
        <source>Сост. по форм. уведомления</source>
        <translation>Notification forming state</translation>
    </message>
    <message>
        <source>Флаги разрешения команд работы с КМ</source>
        <translation>Marking command permission flags</translation>
    </message>
    <message>
        <source>Кол-во сохр. результатов проверки КМ</source>
        <translation>Saved check results</translation>
    </message>
    <message>
        <source>Кол-во КМ, вкл. в уведомление о реализации</source>
        <translation>Codes in the sale notification</translation>
    </message>
    <message>
        <source>Заполнение области хранения уведомлений</source>
        <translation>Notification storage in use</translation>
    </message>
    <message>
        <source>Количество уведомлений</source>
        <translation>Notification count</translation>
    </message>
    <message>
        <source>Номер первого уведомления</source>
        <translation>First notification number</translation>
    </message>
    <message>
        <source>Размер первого уведомления</source>
        <translation>First notification size</translation>
    </message>
    <message>
        <source>Смещение текущего уведомления</source>
        <translation>Current notification offset</translation>
    </message>
    <message>
        <source>Размер текущего уведомления</source>
        <translation>Current notification size</translation>
    </message>
    <message>
        <source>Блок данных</source>
        <translation>Data block</translation>
    </message>
    <message>
        <source>Уведомление не прочитано: нет уведомления или чтение начато не с его начала</source>
        <translation>No notification read: there is none, or the reading did not start at its beginning</translation>
    </message>
    <message>
        <source>Данные:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>его блоки не составляют одно уведомление</source>
        <translation>its blocks do not make up one notification</translation>
    </message>
    <message>
        <source>чтение начато не с начала уведомления</source>
        <translation>the reading did not start at the beginning of the notification</translation>
    </message>
    <message>
        <source>размер %1 байт (допустимо от 1 до %2)</source>
        <translation>its size is %1 bytes (1 to %2 allowed)</translation>
    </message>
</context>
</TS>
