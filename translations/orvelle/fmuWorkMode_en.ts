<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>orvelle::TfmWorkMode</name>
    <message>
        <source>1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):<byte value="xd"/>
Калининградская область</source>
        <translation>Zone 1 (MSK-1, Moscow time minus 1 hour, UTC+2):<byte value="xd"/>
Kaliningrad Oblast</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, московское время, UTC+3):<byte value="xd"/>
Республика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,<byte value="xd"/>
Кабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика<byte value="xd"/>
Республика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,<byte value="xd"/>
Республика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,<byte value="xd"/>
Республика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,<byte value="xd"/>
Краснодарский край, Ставропольский край, Архангельская область, Белгородская область,<byte value="xd"/>
Брянская область, Владимирская область, Волгоградская область, Вологодская область,<byte value="xd"/>
Воронежская область, Запорожская область, Ивановская область, Калужская область,<byte value="xd"/>
Кировская область, Костромская область, Курская область, Ленинградская область,<byte value="xd"/>
Липецкая область, Московская область, Мурманская область, Нижегородская область,<byte value="xd"/>
Новгородская область, Орловская область, Пензенская область, Псковская область,<byte value="xd"/>
Ростовская область, Рязанская область, Смоленская область, Тамбовская область,<byte value="xd"/>
Тверская область, Тульская область, Херсонская область, Ярославская область,<byte value="xd"/>
города федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ</source>
        <translation>Zone 2 (MSK, Moscow time, UTC+3):<byte value="xd"/>
Republic of Adygea, Republic of Dagestan, Donetsk People&apos;s Republic, Republic of Ingushetia,<byte value="xd"/>
Kabardino-Balkar Republic, Republic of Kalmykia, Karachay-Cherkess Republic,<byte value="xd"/>
Republic of Karelia, Komi Republic, Republic of Crimea, Luhansk People&apos;s Republic,<byte value="xd"/>
Mari El Republic, Republic of Mordovia, Republic of North Ossetia - Alania,<byte value="xd"/>
Republic of Tatarstan, Chechen Republic, Chuvash Republic,<byte value="xd"/>
Krasnodar Krai, Stavropol Krai, Arkhangelsk Oblast, Belgorod Oblast,<byte value="xd"/>
Bryansk Oblast, Vladimir Oblast, Volgograd Oblast, Vologda Oblast,<byte value="xd"/>
Voronezh Oblast, Zaporozhye Oblast, Ivanovo Oblast, Kaluga Oblast,<byte value="xd"/>
Kirov Oblast, Kostroma Oblast, Kursk Oblast, Leningrad Oblast,<byte value="xd"/>
Lipetsk Oblast, Moscow Oblast, Murmansk Oblast, Nizhny Novgorod Oblast,<byte value="xd"/>
Novgorod Oblast, Oryol Oblast, Penza Oblast, Pskov Oblast,<byte value="xd"/>
Rostov Oblast, Ryazan Oblast, Smolensk Oblast, Tambov Oblast,<byte value="xd"/>
Tver Oblast, Tula Oblast, Kherson Oblast, Yaroslavl Oblast,<byte value="xd"/>
the federal cities of Moscow, Saint Petersburg, Sevastopol and the Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):<byte value="xd"/>
Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область</source>
        <translation>Zone 3 (MSK+1, Moscow time plus 1 hour, UTC+4):<byte value="xd"/>
Udmurt Republic, Astrakhan Oblast, Samara Oblast, Saratov Oblast and Ulyanovsk Oblast</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):<byte value="xd"/>
Республика Башкортостан, Пермский край, Курганская область,<byte value="xd"/>
Оренбургская область, Свердловская область, Тюменская область,<byte value="xd"/>
Челябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ</source>
        <translation>Zone 4 (MSK+2, Moscow time plus 2 hours, UTC+5):<byte value="xd"/>
Republic of Bashkortostan, Perm Krai, Kurgan Oblast,<byte value="xd"/>
Orenburg Oblast, Sverdlovsk Oblast, Tyumen Oblast,<byte value="xd"/>
Chelyabinsk Oblast, Khanty-Mansi Autonomous Okrug - Yugra and Yamalo-Nenets Autonomous Okrug</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область</source>
        <translation>Zone 5 (MSK+3, Moscow time plus 3 hours, UTC+6): Omsk Oblast</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):<byte value="xd"/>
Республика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,<byte value="xd"/>
Красноярский край, Кемеровская область, Новосибирская область и Томская область</source>
        <translation>Zone 6 (MSK+4, Moscow time plus 4 hours, UTC+7):<byte value="xd"/>
Altai Republic, Tuva Republic, Republic of Khakassia, Altai Krai,<byte value="xd"/>
Krasnoyarsk Krai, Kemerovo Oblast, Novosibirsk Oblast and Tomsk Oblast</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): Республика Бурятия и Иркутская область</source>
        <translation>Zone 7 (MSK+5, Moscow time plus 5 hours, UTC+8): Republic of Buryatia and Irkutsk Oblast</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):<byte value="xd"/>
Республика Саха (Якутия) (Алданский, Амгинский, Анабарский,<byte value="xd"/>
Булунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,<byte value="xd"/>
Кобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,<byte value="xd"/>
Нюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,<byte value="xd"/>
Таттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,<byte value="xd"/>
Чурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), Забайкальский край и Амурская область</source>
        <translation>Zone 8 (MSK+6, Moscow time plus 6 hours, UTC+9):<byte value="xd"/>
Sakha Republic (Yakutia) (Aldansky, Amginsky, Anabarsky,<byte value="xd"/>
Bulunsky, Verkhnevilyuysky, Vilyuysky, Gorny, Zhigansky National Evenki,<byte value="xd"/>
Kobyaysky, Lensky, Megino-Kangalassky, Mirninsky, Namsky, Neryungrinsky,<byte value="xd"/>
Nyurbinsky, Olyokminsky, Olenyoksky Evenki National, Suntarsky,<byte value="xd"/>
Tattinsky, Tomponsky, Ust-Aldansky, Ust-Maysky, Khangalassky,<byte value="xd"/>
Churapchinsky and Eveno-Bytantaysky uluses (districts), the city of Yakutsk), Zabaykalsky Krai and Amur Oblast</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):<byte value="xd"/>
Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),<byte value="xd"/>
Приморский край, Хабаровский край и Еврейская автономная область</source>
        <translation>Zone 9 (MSK+7, Moscow time plus 7 hours, UTC+10):<byte value="xd"/>
Sakha Republic (Yakutia) (Verkhoyansky, Oymyakonsky and Ust-Yansky uluses (districts)),<byte value="xd"/>
Primorsky Krai, Khabarovsk Krai and the Jewish Autonomous Oblast</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):<byte value="xd"/>
Республика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,<byte value="xd"/>
Момский, Нижнеколымский и Среднеколымский улусы (районы),<byte value="xd"/>
Магаданская область, Сахалинская область</source>
        <translation>Zone 10 (MSK+8, Moscow time plus 8 hours, UTC+11):<byte value="xd"/>
Sakha Republic (Yakutia) (Abyysky, Allaikhovsky, Verkhnekolymsky,<byte value="xd"/>
Momsky, Nizhnekolymsky and Srednekolymsky uluses (districts)),<byte value="xd"/>
Magadan Oblast, Sakhalin Oblast</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ</source>
        <translation>Zone 11 (MSK+9, Moscow time plus 9 hours, UTC+12): Kamchatka Krai and Chukotka Autonomous Okrug</translation>
    </message>
    <message>
        <source>Тип налогообложения и режим работы ККТ</source>
        <translation>Tax systems and the register&apos;s work mode</translation>
    </message>
    <message>
        <source>Системы налогообложения</source>
        <translation>Tax systems</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>General (OSN)</translation>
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
        <translation>Agricultural tax (ESKhN)</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>Patent (PSN)</translation>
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
        <translation>Autonomous mode</translation>
    </message>
    <message>
        <source>Автоматический режим</source>
        <translation>Automatic mode</translation>
    </message>
    <message>
        <source>Применение в сфере услуг</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Режим БСО</source>
        <translation>Strict-report forms (BSO)</translation>
    </message>
    <message>
        <source>Применение в Интернет</source>
        <translation>Internet settlements</translation>
    </message>
    <message>
        <source>ККТ в общественном питании (ФФД 1.2 + ОСУ)</source>
        <translation>Catering (FFD 1.2 + OSU)</translation>
    </message>
    <message>
        <source>Опт. торговля с организациями и ИП (ФФД 1.2 + ОСУ)</source>
        <translation>Wholesale to businesses (FFD 1.2 + OSU)</translation>
    </message>
    <message>
        <source>Продажа подакцизных товаров</source>
        <translation>Sale of excise goods</translation>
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
        <source>Установка принтера в автомате</source>
        <translation>Printer inside a vending machine</translation>
    </message>
    <message>
        <source>Торговля маркиров. товарами (ФФД 1.2)</source>
        <translation>Marked goods (FFD 1.2)</translation>
    </message>
    <message>
        <source>Ломбардная деятельность (ФФД 1.2)</source>
        <translation>Pawnshop (FFD 1.2)</translation>
    </message>
    <message>
        <source>Страховая деятельность (ФФД 1.2)</source>
        <translation>Insurance (FFD 1.2)</translation>
    </message>
    <message>
        <source>ККТ с торговым автоматом (ФФД 1.2 + ОСУ)</source>
        <translation>Vending machine (FFD 1.2 + OSU)</translation>
    </message>
    <message>
        <source>Признак агента (ФФД 1.05)</source>
        <translation>Agent (FFD 1.05)</translation>
    </message>
    <message>
        <source>Банк. плат. агент</source>
        <translation>Bank payment agent</translation>
    </message>
    <message>
        <source>Банк. плат. субагент</source>
        <translation>Bank payment subagent</translation>
    </message>
    <message>
        <source>Плат. агент</source>
        <translation>Payment agent</translation>
    </message>
    <message>
        <source>Плат. субагент</source>
        <translation>Payment subagent</translation>
    </message>
    <message>
        <source>Поверенный</source>
        <translation>Attorney</translation>
    </message>
    <message>
        <source>Комиссионер</source>
        <translation>Commission agent</translation>
    </message>
    <message>
        <source>Агент</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Номер автомата:</source>
        <translation>Vending machine number:</translation>
    </message>
    <message>
        <source>Код причины перерегистрации:</source>
        <translation>Re-registration reason:</translation>
    </message>
    <message>
        <source>2. Замена ОФД</source>
        <translation>2. Change of OFD</translation>
    </message>
    <message>
        <source>3. Изменение реквизитов</source>
        <translation>3. Change of details</translation>
    </message>
    <message>
        <source>4. Изменение настроек ККТ</source>
        <translation>4. Change of register settings</translation>
    </message>
    <message>
        <source>Расширенн. коды причин изменения сведений о ККТ (ФФД 1.2):</source>
        <translation>Extended change reason codes (FFD 1.2):</translation>
    </message>
    <message>
        <source>Выбрать коды...</source>
        <translation>Choose codes...</translation>
    </message>
    <message>
        <source>Часовая зона:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>1-я часовая зона (МСК-1, UTC+2)</source>
        <translation>Zone 1 (MSK-1, UTC+2)</translation>
    </message>
    <message>
        <source>2-я часовая зона (МСК, UTC+3)</source>
        <translation>Zone 2 (MSK, UTC+3)</translation>
    </message>
    <message>
        <source>3-я часовая зона (МСК+1, UTC+4)</source>
        <translation>Zone 3 (MSK+1, UTC+4)</translation>
    </message>
    <message>
        <source>4-я часовая зона (МСК+2, UTC+5)</source>
        <translation>Zone 4 (MSK+2, UTC+5)</translation>
    </message>
    <message>
        <source>5-я часовая зона (МСК+3, UTC+6)</source>
        <translation>Zone 5 (MSK+3, UTC+6)</translation>
    </message>
    <message>
        <source>6-я часовая зона (МСК+4, UTC+7)</source>
        <translation>Zone 6 (MSK+4, UTC+7)</translation>
    </message>
    <message>
        <source>7-я часовая зона (МСК+5, UTC+8)</source>
        <translation>Zone 7 (MSK+5, UTC+8)</translation>
    </message>
    <message>
        <source>8-я часовая зона (МСК+6, UTC+9)</source>
        <translation>Zone 8 (MSK+6, UTC+9)</translation>
    </message>
    <message>
        <source>9-я часовая зона (МСК+7, UTC+10)</source>
        <translation>Zone 9 (MSK+7, UTC+10)</translation>
    </message>
    <message>
        <source>10-я часовая зона (МСК+8, UTC+11)</source>
        <translation>Zone 10 (MSK+8, UTC+11)</translation>
    </message>
    <message>
        <source>11-я часовая зона (МСК+9, UTC+12)</source>
        <translation>Zone 11 (MSK+9, UTC+12)</translation>
    </message>
    <message>
        <source>Выберите часовой пояс, если необходимо</source>
        <translation>Choose the time zone if needed</translation>
    </message>
    <message>
        <source>Текущая прошивка ККТ <byte value="xd"/>
не поддерживает следующие параметры: <byte value="xd"/>
 ККТ в обществ. питании,<byte value="xd"/>
 Опт. торговля с организациями и ИП,<byte value="xd"/>
 ККТ с торговым автоматом.<byte value="xd"/>
Продолжить в любом случае?</source>
        <translation>The register&apos;s firmware <byte value="xd"/>
does not support these parameters: <byte value="xd"/>
 catering,<byte value="xd"/>
 wholesale to businesses,<byte value="xd"/>
 vending machine.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>ФН не поддерживает ОСУ.<byte value="xd"/>
Следующие параметры не поддерживаются:<byte value="xd"/>
 ККТ в обществ. питании,<byte value="xd"/>
 Опт. торговля с организациями и ИП,<byte value="xd"/>
 ККТ с торговым автоматом.<byte value="xd"/>
Продолжить в любом случае?</source>
        <translation>The fiscal storage does not support OSU.<byte value="xd"/>
These parameters are not supported:<byte value="xd"/>
 catering,<byte value="xd"/>
 wholesale to businesses,<byte value="xd"/>
 vending machine.<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>
Выберите систему налогообложения</source>
        <translation>Attention!<byte value="xd"/>
Choose a tax system</translation>
    </message>
</context>
</TS>
