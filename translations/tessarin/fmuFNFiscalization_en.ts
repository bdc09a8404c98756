<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TfmFNFiscalization</name>
    <message>
        <source>1-я часовая зона (МСК-1, UTC+2)</source>
        <translation>Time zone 1 (MSK-1, UTC+2)</translation>
    </message>
    <message>
        <source>1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):</source>
        <translation>Time zone 1 (MSK-1, Moscow time minus 1 hour, UTC+2):</translation>
    </message>
    <message>
        <source>Калининградская область</source>
        <translation>Kaliningrad Region</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, UTC+3)</source>
        <translation>Time zone 2 (MSK, UTC+3)</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, московское время, UTC+3):</source>
        <translation>Time zone 2 (MSK, Moscow time, UTC+3):</translation>
    </message>
    <message>
        <source>Республика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,</source>
        <translation>Republic of Adygea, Republic of Dagestan, Donetsk People&apos;s Republic, Republic of Ingushetia,</translation>
    </message>
    <message>
        <source>Кабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика</source>
        <translation>Kabardino-Balkarian Republic, Republic of Kalmykia, Karachay-Cherkess Republic</translation>
    </message>
    <message>
        <source>Республика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,</source>
        <translation>Republic of Karelia, Komi Republic, Republic of Crimea, Luhansk People&apos;s Republic,</translation>
    </message>
    <message>
        <source>Республика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,</source>
        <translation>Mari El Republic, Republic of Mordovia, Republic of North Ossetia - Alania,</translation>
    </message>
    <message>
        <source>Республика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,</source>
        <translation>Republic of Tatarstan, Chechen Republic, Chuvash Republic,</translation>
    </message>
    <message>
        <source>Краснодарский край, Ставропольский край, Архангельская область, Белгородская область,</source>
        <translation>Krasnodar Krai, Stavropol Krai, Arkhangelsk Region, Belgorod Region,</translation>
    </message>
    <message>
        <source>Брянская область, Владимирская область, Волгоградская область, Вологодская область,</source>
        <translation>Bryansk Region, Vladimir Region, Volgograd Region, Vologda Region,</translation>
    </message>
    <message>
        <source>Воронежская область, Запорожская область, Ивановская область, Калужская область,</source>
        <translation>Voronezh Region, Zaporizhzhia Region, Ivanovo Region, Kaluga Region,</translation>
    </message>
    <message>
        <source>Кировская область, Костромская область, Курская область, Ленинградская область,</source>
        <translation>Kirov Region, Kostroma Region, Kursk Region, Leningrad Region,</translation>
    </message>
    <message>
        <source>Липецкая область, Московская область, Мурманская область, Нижегородская область,</source>
        <translation>Lipetsk Region, Moscow Region, Murmansk Region, Nizhny Novgorod Region,</translation>
    </message>
    <message>
        <source>Новгородская область, Орловская область, Пензенская область, Псковская область,</source>
        <translation>Novgorod Region, Oryol Region, Penza Region, Pskov Region,</translation>
    </message>
    <message>
        <source>Ростовская область, Рязанская область, Смоленская область, Тамбовская область,</source>
        <translation>Rostov Region, Ryazan Region, Smolensk Region, Tambov Region,</translation>
    </message>
    <message>
        <source>Тверская область, Тульская область, Херсонская область, Ярославская область,</source>
        <translation>Tver Region, Tula Region, Kherson Region, Yaroslavl Region,</translation>
    </message>
    <message>
        <source>города федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ</source>
        <translation>the federal cities of Moscow, Saint Petersburg, Sevastopol and the Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, UTC+4)</source>
        <translation>Time zone 3 (MSK+1, UTC+4)</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):</source>
        <translation>Time zone 3 (MSK+1, Moscow time plus 1 hour, UTC+4):</translation>
    </message>
    <message>
        <source>Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область</source>
        <translation>Udmurt Republic, Astrakhan Region, Samara Region, Saratov Region and Ulyanovsk Region</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, UTC+5)</source>
        <translation>Time zone 4 (MSK+2, UTC+5)</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):</source>
        <translation>Time zone 4 (MSK+2, Moscow time plus 2 hours, UTC+5):</translation>
    </message>
    <message>
        <source>Республика Башкортостан, Пермский край, Курганская область,</source>
        <translation>Republic of Bashkortostan, Perm Krai, Kurgan Region,</translation>
    </message>
    <message>
        <source>Оренбургская область, Свердловская область, Тюменская область,</source>
        <translation>Orenburg Region, Sverdlovsk Region, Tyumen Region,</translation>
    </message>
    <message>
        <source>Челябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ</source>
        <translation>Chelyabinsk Region, Khanty-Mansi Autonomous Okrug - Yugra and Yamalo-Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, UTC+6)</source>
        <translation>Time zone 5 (MSK+3, UTC+6)</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область</source>
        <translation>Time zone 5 (MSK+3, Moscow time plus 3 hours, UTC+6): Omsk Region</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, UTC+7)</source>
        <translation>Time zone 6 (MSK+4, UTC+7)</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):</source>
        <translation>Time zone 6 (MSK+4, Moscow time plus 4 hours, UTC+7):</translation>
    </message>
    <message>
        <source>Республика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,</source>
        <translation>Altai Republic, Tuva Republic, Republic of Khakassia, Altai Krai,</translation>
    </message>
    <message>
        <source>Красноярский край, Кемеровская область, Новосибирская область и Томская область</source>
        <translation>Krasnoyarsk Krai, Kemerovo Region, Novosibirsk Region and Tomsk Region</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, UTC+8)</source>
        <translation>Time zone 7 (MSK+5, UTC+8)</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): Республика Бурятия и Иркутская область</source>
        <translation>Time zone 7 (MSK+5, Moscow time plus 5 hours, UTC+8): Republic of Buryatia and Irkutsk Region</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, UTC+9)</source>
        <translation>Time zone 8 (MSK+6, UTC+9)</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):</source>
        <translation>Time zone 8 (MSK+6, Moscow time plus 6 hours, UTC+9):</translation>
    </message>
    <message>
        <source>Республика Саха (Якутия) (Алданский, Амгинский, Анабарский,</source>
        <translation>Sakha (Yakutia) Republic (Aldansky, Amginsky, Anabarsky,</translation>
    </message>
    <message>
        <source>Булунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,</source>
        <translation>Bulunsky, Verkhnevilyuysky, Vilyuysky, Gorny, Zhigansky National Evenki,</translation>
    </message>
    <message>
        <source>Кобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,</source>
        <translation>Kobyaysky, Lensky, Megino-Kangalassky, Mirninsky, Namsky, Neryungrinsky,</translation>
    </message>
    <message>
        <source>Нюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,</source>
        <translation>Nyurbinsky, Olyokminsky, Olenyoksky Evenki National, Suntarsky,</translation>
    </message>
    <message>
        <source>Таттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,</source>
        <translation>Tattinsky, Tomponsky, Ust-Aldansky, Ust-Maysky, Khangalassky,</translation>
    </message>
    <message>
        <source>Чурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), Забайкальский край и Амурская область</source>
        <translation>Churapchinsky and Eveno-Bytantaysky districts, the city of Yakutsk), Zabaykalsky Krai and Amur Region</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, UTC+10)</source>
        <translation>Time zone 9 (MSK+7, UTC+10)</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):</source>
        <translation>Time zone 9 (MSK+7, Moscow time plus 7 hours, UTC+10):</translation>
    </message>
    <message>
        <source>Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),</source>
        <translation>Sakha (Yakutia) Republic (Verkhoyansky, Oymyakonsky and Ust-Yansky districts),</translation>
    </message>
    <message>
        <source>Приморский край, Хабаровский край и Еврейская автономная область</source>
        <translation>Primorsky Krai, Khabarovsk Krai and the Jewish Autonomous Region</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, UTC+11)</source>
        <translation>Time zone 10 (MSK+8, UTC+11)</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):</source>
        <translation>Time zone 10 (MSK+8, Moscow time plus 8 hours, UTC+11):</translation>
    </message>
    <message>
        <source>Республика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,</source>
        <translation>Sakha (Yakutia) Republic (Abyysky, Allaikhovsky, Verkhnekolymsky,</translation>
    </message>
    <message>
        <source>Момский, Нижнеколымский и Среднеколымский улусы (районы),</source>
        <translation>Momsky, Nizhnekolymsky and Srednekolymsky districts),</translation>
    </message>
    <message>
        <source>Магаданская область, Сахалинская область</source>
        <translation>Magadan Region, Sakhalin Region</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, UTC+12)</source>
        <translation>Time zone 11 (MSK+9, UTC+12)</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ</source>
        <translation>Time zone 11 (MSK+9, Moscow time plus 9 hours, UTC+12): Kamchatka Krai and Chukotka Autonomous Okrug</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFNFiscalization</name>
    <message>
        <source>Фискализация ФН</source>
        <translation>FN fiscalization</translation>
    </message>
    <message>
        <source>ИП (12 цифр)</source>
        <translation>Individual (12 digits)</translation>
    </message>
    <message>
        <source>ЮР. лицо (10 цифр)</source>
        <translation>Legal entity (10 digits)</translation>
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
        <source>ЕСХН</source>
        <translation>UAT</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation>Requires FFD 1.2 and an FN with OSU support</translation>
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
        <source>Применение в Интернет </source>
        <translation>Internet use</translation>
    </message>
    <message>
        <source>ККТ в обществ. питании*</source>
        <translation>Catering register*</translation>
    </message>
    <message>
        <source>Опт. торговля с организациями и ИП*</source>
        <translation>Wholesale to organizations and individuals*</translation>
    </message>
    <message>
        <source>Продажа подакцизн. товара</source>
        <translation>Excise goods sale</translation>
    </message>
    <message>
        <source>Проведение азартных игр</source>
        <translation>Gambling</translation>
    </message>
    <message>
        <source>Проведение лотереи</source>
        <translation>Lottery</translation>
    </message>
    <message>
        <source>Призн. устан. принтера в автомате</source>
        <translation>Printer in an automatic device</translation>
    </message>
    <message>
        <source>Торговля маркиров. товарами (1.2)</source>
        <translation>Marked goods trade (1.2)</translation>
    </message>
    <message>
        <source>Ломбардная деятельность (1.2)</source>
        <translation>Pawnshop activity (1.2)</translation>
    </message>
    <message>
        <source>Страховая деятельность (1.2)</source>
        <translation>Insurance activity (1.2)</translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (1.2) *</source>
        <translation>Register with a vending machine (1.2) *</translation>
    </message>
    <message>
        <source>* Требуется ФФД 1.2 и ФН с поддержкой ОСУ</source>
        <translation>* Requires FFD 1.2 and an FN with OSU support</translation>
    </message>
    <message>
        <source>Выберите часовой пояс, если необходимо</source>
        <translation>Choose the time zone if needed</translation>
    </message>
    <message>
        <source>Отчет о регистрации ККТ</source>
        <translation>Register registration report</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ в связи с заменой ФН</source>
        <translation>Registration parameters change report due to FN replacement</translation>
    </message>
    <message>
        <source>Отчет об изменении параметров регистрации ККТ без замены ФН</source>
        <translation>Registration parameters change report without FN replacement</translation>
    </message>
    <message>
        <source>1. Замена ФН</source>
        <translation>1. FN replacement</translation>
    </message>
    <message>
        <source>2. Замена ОФД</source>
        <translation>2. OFD change</translation>
    </message>
    <message>
        <source>3. Изменение реквизитов</source>
        <translation>3. Details change</translation>
    </message>
    <message>
        <source>4. Изменение настроек ККТ</source>
        <translation>4. Register settings change</translation>
    </message>
    <message>
        <source>Начать отчет о регистрации ККТ</source>
        <translation>Begin registration report</translation>
    </message>
    <message>
        <source>Сформировать отчет о регистрации ККТ</source>
        <translation>Build registration report</translation>
    </message>
    <message>
        <source>Сформ. отчет о перерегистрации ККТ</source>
        <translation>Build re-registration report</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации</source>
        <translation>Fiscalization result</translation>
    </message>
    <message>
        <source>Запрос итогов фискализ. по номеру</source>
        <translation>Fiscalization result by number</translation>
    </message>
    <message>
        <source>Запрос документа о регистрации</source>
        <translation>Registration document</translation>
    </message>
    <message>
        <source>Запрос тега документа о регистрации</source>
        <translation>Registration document tag</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>INN:</translation>
    </message>
    <message>
        <source>Тип ИНН:</source>
        <translation>INN type:</translation>
    </message>
    <message>
        <source>РНМ ККТ:</source>
        <translation>Register RNM:</translation>
    </message>
    <message>
        <source>Код налогообложения:</source>
        <translation>Taxation code:</translation>
    </message>
    <message>
        <source>Режим работы:</source>
        <translation>Work mode:</translation>
    </message>
    <message>
        <source>Расш. режим работы:</source>
        <translation>Ext. work mode:</translation>
    </message>
    <message>
        <source>Номер автомата:</source>
        <translation>Automatic device number:</translation>
    </message>
    <message>
        <source>Час. зона расчета:</source>
        <translation>Settlement time zone:</translation>
    </message>
    <message>
        <source>Коды причин изм. сведений о ККТ (ФФД 1.2):</source>
        <translation>Register data change reason codes (FFD 1.2):</translation>
    </message>
    <message>
        <source>Тип отчета:</source>
        <translation>Report type:</translation>
    </message>
    <message>
        <source>Код причины перерегистрации:</source>
        <translation>Re-registration reason code:</translation>
    </message>
    <message>
        <source>Номер фискализации:</source>
        <translation>Fiscalization number:</translation>
    </message>
    <message>
        <source>Номер тега:</source>
        <translation>Tag number:</translation>
    </message>
    <message>
        <source>Замена ФН</source>
        <translation>FN replacement</translation>
    </message>
    <message>
        <source>Замена ОФД</source>
        <translation>OFD change</translation>
    </message>
    <message>
        <source>Изменение реквизитов</source>
        <translation>Details change</translation>
    </message>
    <message>
        <source>Изменение настроек ККТ</source>
        <translation>Register settings change</translation>
    </message>
    <message>
        <source>Неизвестный код</source>
        <translation>Unknown code</translation>
    </message>
    <message>
        <source>Коды причин изменения сведений о ККТ: &quot;%1&quot; не является числом от 0 до 4294967295</source>
        <translation>Register data change reason codes: &quot;%1&quot; is not a number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>Текущая прошивка ККТ </source>
        <translation>The register&apos;s current firmware </translation>
    </message>
    <message>
        <source>не поддерживает следующие параметры: </source>
        <translation>does not support the following parameters: </translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ.</source>
        <translation>The FN does not support OSU.</translation>
    </message>
    <message>
        <source>Следующие параметры не поддерживаются:</source>
        <translation>The following parameters are not supported:</translation>
    </message>
    <message>
        <source> ККТ в обществ. питании,</source>
        <translation> catering register,</translation>
    </message>
    <message>
        <source> Опт. торговля с организациями и ИП,</source>
        <translation> wholesale to organizations and individuals,</translation>
    </message>
    <message>
        <source> ККТ с торговым автоматом.</source>
        <translation> register with a vending machine.</translation>
    </message>
    <message>
        <source>Продолжить в любом случае?</source>
        <translation>Continue anyway?</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Длина ИНН должна быть 12 символов</source>
        <translation>The INN must be 12 characters long</translation>
    </message>
    <message>
        <source>Длина ИНН должна быть 10 символов</source>
        <translation>The INN must be 10 characters long</translation>
    </message>
    <message>
        <source>Не удалось записать часовую зону: (%1) %2</source>
        <translation>Could not write the time zone: (%1) %2</translation>
    </message>
    <message>
        <source>Сформировать отчет о перерегистрации</source>
        <translation>Build re-registration report</translation>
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
        <source>Запрос итогов фискализации ФН</source>
        <translation>FN fiscalization result</translation>
    </message>
    <message>
        <source>Запрос итогов фискализации ФН по номеру</source>
        <translation>FN fiscalization result by number</translation>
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
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Код причины перерегистрации</source>
        <translation>Re-registration reason code</translation>
    </message>
    <message>
        <source>Код сист. налогообложения</source>
        <translation>Taxation system code</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>UTII</translation>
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
        <source>Применение в Интернет</source>
        <translation>Internet use</translation>
    </message>
    <message>
        <source>ККТ в общественном питании</source>
        <translation>Catering register</translation>
    </message>
    <message>
        <source>Оптовая торговля с организациями и ИП</source>
        <translation>Wholesale to organizations and individuals</translation>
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
        <source>Признак торговли маркиров. товарами (1.2)</source>
        <translation>Marked goods trade (1.2)</translation>
    </message>
    <message>
        <source>Признак ломбардной деятельности (1.2)</source>
        <translation>Pawnshop activity (1.2)</translation>
    </message>
    <message>
        <source>Признак страховой деятельности (1.2)</source>
        <translation>Insurance activity (1.2)</translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (1.2)</source>
        <translation>Register with a vending machine (1.2)</translation>
    </message>
    <message>
        <source>Код причины изменения сведений о ККТ</source>
        <translation>Register data change reason code</translation>
    </message>
    <message>
        <source>Часовая зона места (адреса) расчетов</source>
        <translation>Time zone of the settlement place (address)</translation>
    </message>
    <message>
        <source>ИНН должен состоять только из цифр</source>
        <translation>The INN must consist of digits only</translation>
    </message>
</context>
</TS>
