<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TfmFN</name>
    <message>
        <source>Состояние ФН</source>
        <translation>FN state</translation>
    </message>
    <message>
        <source>Запрос статуса ФН</source>
        <translation>FN status request</translation>
    </message>
    <message>
        <source>Запрос номера ФН</source>
        <translation>FN number request</translation>
    </message>
    <message>
        <source>Запрос срока действ. ФН</source>
        <translation>FN expiry request</translation>
    </message>
    <message>
        <source>Запрос версии ФН</source>
        <translation>FN version request</translation>
    </message>
    <message>
        <source>Запрос исполнения ФН</source>
        <translation>FN execution request</translation>
    </message>
    <message>
        <source>Запрос размера док-та в ФН</source>
        <translation>FN document size request</translation>
    </message>
    <message>
        <source>Запрос статуса поддержки ОСУ</source>
        <translation>OSU support status request</translation>
    </message>
    <message>
        <source>Запр. ресурса своб. памяти ФН</source>
        <translation>FN free memory request</translation>
    </message>
    <message>
        <source>Синхр регистры со счетч. ФН</source>
        <translation>Sync registers with FN counters</translation>
    </message>
    <message>
        <source>Начать откр. смены в ФН</source>
        <translation>Begin shift opening in FN</translation>
    </message>
    <message>
        <source>Открыть смену в ФН</source>
        <translation>Open shift in FN</translation>
    </message>
    <message>
        <source>Начать закр. смены в ФН</source>
        <translation>Begin shift closing in FN</translation>
    </message>
    <message>
        <source>Закрыть смену в ФН</source>
        <translation>Close shift in FN</translation>
    </message>
    <message>
        <source>Начать отчет о сост. расчетов</source>
        <translation>Begin settlement state report</translation>
    </message>
    <message>
        <source>Сформ. отчет о сост. расчетов</source>
        <translation>Build settlement state report</translation>
    </message>
    <message>
        <source>Сбросить состояние ФН</source>
        <translation>Reset FN state</translation>
    </message>
    <message>
        <source>Отменить документ в ФН</source>
        <translation>Cancel document in FN</translation>
    </message>
    <message>
        <source>Параметры текущей смены</source>
        <translation>Current shift parameters</translation>
    </message>
    <message>
        <source>Начать закр. фиск. режима</source>
        <translation>Begin fiscal mode closing</translation>
    </message>
    <message>
        <source>Закрыть фиск. режим</source>
        <translation>Close fiscal mode</translation>
    </message>
    <message>
        <source>Найти фиск. документ</source>
        <translation>Find fiscal document</translation>
    </message>
    <message>
        <source>Прочитать QR чека</source>
        <translation>Read receipt QR</translation>
    </message>
    <message>
        <source>Обновление ключей ОКП</source>
        <translation>OKP key update</translation>
    </message>
    <message>
        <source>Требуется прошивка 13.02.23 и новее</source>
        <translation>Firmware 13.02.23 or newer is required</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Код запроса:</source>
        <translation>Request code:</translation>
    </message>
    <message>
        <source>№ документа:</source>
        <translation>Document no.:</translation>
    </message>
    <message>
        <source>Нет данных документа</source>
        <translation>No document data</translation>
    </message>
    <message>
        <source>Получены данные документа</source>
        <translation>Document data received</translation>
    </message>
    <message>
        <source>Неизвестное значение</source>
        <translation>Unknown value</translation>
    </message>
    <message>
        <source>Смена закрыта</source>
        <translation>Shift closed</translation>
    </message>
    <message>
        <source>Смена открыта</source>
        <translation>Shift open</translation>
    </message>
    <message>
        <source>Отладочная версия</source>
        <translation>Debug version</translation>
    </message>
    <message>
        <source>Серийная версия</source>
        <translation>Release version</translation>
    </message>
    <message>
        <source>ФН поддерживает ОСУ, функция не активна</source>
        <translation>FN supports OSU, the function is not active</translation>
    </message>
    <message>
        <source>ФН поддерживает ОСУ, функция активна</source>
        <translation>FN supports OSU, the function is active</translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ</source>
        <translation>FN does not support OSU</translation>
    </message>
    <message>
        <source>Неизвестный код ответа</source>
        <translation>Unknown answer code</translation>
    </message>
    <message>
        <source>Успешно. 0 ключей обновлено</source>
        <translation>Success. 0 keys updated</translation>
    </message>
    <message>
        <source>Успешно. 1 ключ обновлен</source>
        <translation>Success. 1 key updated</translation>
    </message>
    <message>
        <source>Успешно. 2 ключа обновлено</source>
        <translation>Success. 2 keys updated</translation>
    </message>
    <message>
        <source>Ошибка. См. напечатанное.</source>
        <translation>Error. See the printout.</translation>
    </message>
    <message>
        <source> Либо не поддерживается данной прошивкой,</source>
        <translation> Either not supported by this firmware,</translation>
    </message>
    <message>
        <source> либо ключи уже обновлены</source>
        <translation> or the keys are already updated</translation>
    </message>
    <message>
        <source>Нет связи с сервером ОКП</source>
        <translation>No connection to the OKP server</translation>
    </message>
    <message>
        <source>Неизвестный ответ</source>
        <translation>Unknown answer</translation>
    </message>
    <message>
        <source>ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ</source>
        <translation>KEYS UPDATED: %1, NO ERRORS</translation>
    </message>
    <message>
        <source>Обновление не требуется</source>
        <translation>No update needed</translation>
    </message>
    <message>
        <source>НЕТ СВЯЗИ</source>
        <translation>NO CONNECTION</translation>
    </message>
    <message>
        <source>Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки</source>
        <translation>The check keys were not updated. Contact technical support</translation>
    </message>
    <message>
        <source>Обновление ключей проверки не выполнено.</source>
        <translation>The check keys were not updated.</translation>
    </message>
    <message>
        <source>Некорректное значение параметра &quot;%1&quot;: нужны 4 байта в шестнадцатеричном виде</source>
        <translation>Invalid value of parameter &quot;%1&quot;: 4 bytes in hexadecimal are needed</translation>
    </message>
    <message>
        <source>Состояние фазы жизни</source>
        <translation>Life phase state</translation>
    </message>
    <message>
        <source>Проведена настройка ФН</source>
        <translation>FN set up</translation>
    </message>
    <message>
        <source>Открыт фискальный режим</source>
        <translation>Fiscal mode open</translation>
    </message>
    <message>
        <source>Закрыт фискальный режим</source>
        <translation>Fiscal mode closed</translation>
    </message>
    <message>
        <source>Закончена передача фискальных данных в ОФД</source>
        <translation>Fiscal data transfer to the OFD finished</translation>
    </message>
    <message>
        <source>Текущий документ</source>
        <translation>Current document</translation>
    </message>
    <message>
        <source>Данные документа</source>
        <translation>Document data</translation>
    </message>
    <message>
        <source>Состояние смены</source>
        <translation>Shift state</translation>
    </message>
    <message>
        <source>Флаги предупреждения</source>
        <translation>Warning flags</translation>
    </message>
    <message>
        <source>Дата и время ФН</source>
        <translation>FN date and time</translation>
    </message>
    <message>
        <source>Номер ФН</source>
        <translation>FN number</translation>
    </message>
    <message>
        <source>Номер последнего ФД</source>
        <translation>Last FD number</translation>
    </message>
    <message>
        <source>Срок действия ФН</source>
        <translation>FN expiry</translation>
    </message>
    <message>
        <source>Кол-во оставшихся отчетов о перерегистрации</source>
        <translation>Re-registration reports left</translation>
    </message>
    <message>
        <source>Выполнено отчетов о перерегистрации</source>
        <translation>Re-registration reports made</translation>
    </message>
    <message>
        <source>Версия ПО ФН</source>
        <translation>FN firmware version</translation>
    </message>
    <message>
        <source>Тип ПО ФН</source>
        <translation>FN firmware type</translation>
    </message>
    <message>
        <source>Исполнение ФН:</source>
        <translation>FN execution:</translation>
    </message>
    <message>
        <source>Размер текущего документа для ОФД, байт</source>
        <translation>Size of the current document for the OFD, bytes</translation>
    </message>
    <message>
        <source>Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт</source>
        <translation>Size of the current marked goods sale notification for the marking system, bytes</translation>
    </message>
    <message>
        <source>Статус поддержки ОСУ:</source>
        <translation>OSU support status:</translation>
    </message>
    <message>
        <source>Ресурс данных 5 летнего хранения</source>
        <translation>5-year storage data resource</translation>
    </message>
    <message>
        <source>документов</source>
        <translation>documents</translation>
    </message>
    <message>
        <source>Ресурс данных 30 дневного хранения</source>
        <translation>30-day storage data resource</translation>
    </message>
    <message>
        <source>Кб</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Процент заполнения оласти хранения увед. о реализации маркир. товара</source>
        <translation>Fill percentage of the marked goods sale notification storage</translation>
    </message>
    <message>
        <source>Состояние обновления ключей:</source>
        <translation>Key update state:</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
    <message>
        <source>Кол-во неподтвержденных документов</source>
        <translation>Number of unconfirmed documents</translation>
    </message>
    <message>
        <source>Дата первого неподтвержденного документа</source>
        <translation>Date of the first unconfirmed document</translation>
    </message>
    <message>
        <source>Номер смены</source>
        <translation>Shift number</translation>
    </message>
    <message>
        <source>Номер чека</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>Закрытие фискального режима?</source>
        <translation>Close the fiscal mode?</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите произвести закрытие фискального режима?</source>
        <translation>Are you sure you want to close the fiscal mode?</translation>
    </message>
    <message>
        <source>Данное действие необратимо.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message>
        <source>Результат обновления ключей ОКП: </source>
        <translation>OKP key update result: </translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Тип фиск. документа</source>
        <translation>Fiscal document type</translation>
    </message>
    <message>
        <source>Получена ли квитанция из ОФД</source>
        <translation>OFD receipt received</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>ИНН</source>
        <translation>INN</translation>
    </message>
    <message>
        <source>ИНН ОФД</source>
        <translation>OFD INN</translation>
    </message>
    <message>
        <source>Рег. номер ККТ</source>
        <translation>Register reg. number</translation>
    </message>
    <message>
        <source>Тип операции</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <source>Сумма операции</source>
        <translation>Operation sum</translation>
    </message>
    <message>
        <source>Код причины перерегистрации</source>
        <translation>Re-registration reason code</translation>
    </message>
    <message>
        <source>Кол-во неподтвержд. документов</source>
        <translation>Unconfirmed documents count</translation>
    </message>
    <message>
        <source>Дата 1-го неподтвержд. документа</source>
        <translation>Date of 1st unconfirmed document</translation>
    </message>
    <message>
        <source>Код сист. налогообложения</source>
        <translation>Taxation system code</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>General</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>Simplified, income</translation>
    </message>
    <message>
        <source>УСН доход минус расход</source>
        <translation>Simplified, income minus expense</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>UTII</translation>
    </message>
    <message>
        <source>ЕСХН</source>
        <translation>UAT</translation>
    </message>
    <message>
        <source>Патент</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <source>Шифрование</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Автономный режим</source>
        <translation>Offline mode</translation>
    </message>
    <message>
        <source>Автоматический режим</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <source>Применение в сфере услуг</source>
        <translation>Use in services</translation>
    </message>
    <message>
        <source>Режим БСО</source>
        <translation>Strict reporting form mode</translation>
    </message>
    <message>
        <source>Применение в Интернет</source>
        <translation>Internet use</translation>
    </message>
    <message>
        <source>Расширенные признаки работы ККТ</source>
        <translation>Extended register work flags</translation>
    </message>
    <message>
        <source>Продажа подакцизного товара</source>
        <translation>Sale of excise goods</translation>
    </message>
    <message>
        <source>Признак проведения азартных игр</source>
        <translation>Gambling flag</translation>
    </message>
    <message>
        <source>Признак проведения лотереи</source>
        <translation>Lottery flag</translation>
    </message>
    <message>
        <source>Признак установки принтера в автомате</source>
        <translation>Printer installed in an automatic device</translation>
    </message>
    <message>
        <source>Код причины изменения сведений о ККТ</source>
        <translation>Register data change reason code</translation>
    </message>
    <message>
        <source>Замена фискального накопителя</source>
        <translation>Fiscal storage replacement</translation>
    </message>
    <message>
        <source>Замена оператора фискальных данных</source>
        <translation>Fiscal data operator change</translation>
    </message>
    <message>
        <source>Изменение наименования пользователя контрольно-кассовой техники</source>
        <translation>Change of the cash register user&apos;s name</translation>
    </message>
    <message>
        <source>Изменение адреса и (или) места установки (применения) контрольно-кассовой техники</source>
        <translation>Change of the address and (or) place of installation (use) of the cash register</translation>
    </message>
    <message>
        <source>Перевод ККТ из автономного режима в режим передачи данных</source>
        <translation>Switching the register from offline mode to data transfer mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима передачи данных в автономный режим</source>
        <translation>Switching the register from data transfer mode to offline mode</translation>
    </message>
    <message>
        <source>Изменение версии модели ККТ</source>
        <translation>Register model version change</translation>
    </message>
    <message>
        <source>Изменение перечня систем налогообложения, применяемых при осуществлении расчетов</source>
        <translation>Change of the list of taxation systems used in settlements</translation>
    </message>
    <message>
        <source>Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ</source>
        <translation>Change of the number of the automatic settlement device in which the register is used</translation>
    </message>
    <message>
        <source>Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)</source>
        <translation>Switching the register from automatic mode to non-automatic mode (settlements by a cashier)</translation>
    </message>
    <message>
        <source>Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим</source>
        <translation>Switching the register from non-automatic mode (settlements by a cashier) to automatic mode</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО</source>
        <translation>Switching the register from a mode without strict reporting forms to a mode with strict reporting forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО</source>
        <translation>Switching the register from a mode with strict reporting forms to a mode without them</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО</source>
        <translation>Switching the register from Internet settlement mode (receipts and strict reporting forms need not be printed) to a mode that prints receipts and strict reporting forms</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)</source>
        <translation>Switching the register from a mode that prints receipts and strict reporting forms to Internet settlement mode (they need not be printed)</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode with paying agent (subagent) or bank paying agent services to a mode without these services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента</source>
        <translation>Switching the register from a mode without paying agent (subagent) or bank paying agent services to a mode with these services</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode allowing its use for gambling bets and win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр</source>
        <translation>Switching the register from a mode not allowing its use for gambling bets and win payouts to a mode allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode not allowing it</translation>
    </message>
    <message>
        <source>Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей</source>
        <translation>Switching the register from a mode not allowing its use for lottery ticket sales, lottery bets and lottery win payouts to a mode allowing it</translation>
    </message>
    <message>
        <source>Изменение версии ФФД</source>
        <translation>FFD version change</translation>
    </message>
    <message>
        <source>Иные причины</source>
        <translation>Other reasons</translation>
    </message>
</context>
</TS>
