<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintCheckAttributeParams</name>
    <message>
        <source>Значение Т17 П12:</source>
        <translation>Value T17 F12:</translation>
    </message>
    <message>
        <source>Печать реквизитов</source>
        <translation>Attribute printing</translation>
    </message>
    <message>
        <source>Обязательно. Можно отключить, если печатается в шапке в таблице 4</source>
        <translation>Mandatory. May be turned off when it is printed in the header of table 4</translation>
    </message>
    <message>
        <source>Не обязателен</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Не обязателен на ФФД 1.05. Обязателен на ФФД 1.2.</source>
        <translation>Optional with FFD 1.05. Mandatory with FFD 1.2.</translation>
    </message>
    <message>
        <source>Не обязателен. Требуется подписка на 4 квартал 2022 года</source>
        <translation>Optional. Needs a subscription for Q4 2022</translation>
    </message>
    <message>
        <source>(1048) Наименование пользователя</source>
        <translation>(1048) User name</translation>
    </message>
    <message>
        <source>(1009) Адрес расчетов</source>
        <translation>(1009) Settlement address</translation>
    </message>
    <message>
        <source>(1117) Эл. почта отправителя</source>
        <translation>(1117) Sender e-mail</translation>
    </message>
    <message>
        <source>Более нет печатной формы. При наличии подписки на 2020 год не печатается вне зависимости от настройки.</source>
        <translation>No longer has a printed form. With a subscription for 2020 it is not printed whatever the setting.</translation>
    </message>
    <message>
        <source>(1008) Тел. или адр. покупателя</source>
        <translation>(1008) Customer phone or e-mail</translation>
    </message>
    <message>
        <source>(1212) Признак предмета расчета</source>
        <translation>(1212) Item type</translation>
    </message>
    <message>
        <source>(1060) Не печатать сайт ФНС</source>
        <translation>(1060) Do not print the tax service website</translation>
    </message>
    <message>
        <source> (1102, 1103, 1104, 1105, 1106, 1107) Не печатать налог на весь чек целиком</source>
        <translation> (1102, 1103, 1104, 1105, 1106, 1107) Do not print the tax of the whole receipt</translation>
    </message>
    <message>
        <source>Обязателен только при продажам юр лицам и ИП. Не обязателен при продаже физ лицам</source>
        <translation>Mandatory only for sales to companies and sole traders. Optional for sales to individuals</translation>
    </message>
    <message>
        <source> (1199, 1200) Не печатать ставку и сумму НДС за предмет расчета</source>
        <translation> (1199, 1200) Do not print the VAT rate and amount of the item</translation>
    </message>
    <message>
        <source>(1227) Не печатать наименование покупателя</source>
        <translation>(1227) Do not print the customer name</translation>
    </message>
    <message>
        <source> (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Не печатать признак и данные агента по предмету расчета</source>
        <translation> (1222, 1223, 1005, 1016, 1026, 1044, 1073, 1074, 1075) Do not print the agent sign and data of the item</translation>
    </message>
    <message>
        <source> (1224, 1171, 1225, 1226) Не печатать данные и ИНН поставщика</source>
        <translation> (1224, 1171, 1225, 1226) Do not print the supplier data and INN</translation>
    </message>
    <message>
        <source>(1229) Не печатать акциз</source>
        <translation>(1229) Do not print the excise</translation>
    </message>
    <message>
        <source>(1230) Не печатать код страны происхождения</source>
        <translation>(1230) Do not print the country of origin code</translation>
    </message>
    <message>
        <source>(1038, 1042) Печатать номер смены и номер чека в смене</source>
        <translation>(1038, 1042) Print the shift number and the receipt number in the shift</translation>
    </message>
    <message>
        <source>Нет печатной формы. Без подписки на 2020 год печатается всегда</source>
        <translation>No printed form. Without a subscription for 2020 it is always printed</translation>
    </message>
    <message>
        <source> (2106) Не печатать результат проверки КТ</source>
        <translation> (2106) Do not print the marking code check result</translation>
    </message>
    <message>
        <source>Не обязателен. Требуется подписка на 2 квартал 2022 года</source>
        <translation>Optional. Needs a subscription for Q2 2022</translation>
    </message>
    <message>
        <source>(1055) Печатать СНО на 6, 7 и 9 форматах чека</source>
        <translation>(1055) Print the tax system on receipt formats 6, 7 and 9</translation>
    </message>
    <message>
        <source>(1228) (ФФД 1.2) Печатать ИНН покупателя</source>
        <translation>(1228) (FFD 1.2) Print the customer INN</translation>
    </message>
    <message>
        <source>Нет печатной формы. Требуется прошивка 4 декабря 2023 года и подписка на 4 квартал 2023 года и новее.</source>
        <translation>No printed form. Needs firmware of 4 December 2023 and a subscription for Q4 2023 or later.</translation>
    </message>
    <message>
        <source>(1187) Место расчетов</source>
        <translation>(1187) Settlement place</translation>
    </message>
    <message>
        <source>(2108) (ФФД 1.2) Не печатать меру количества предмета расчета</source>
        <translation>(2108) (FFD 1.2) Do not print the item quantity measure</translation>
    </message>
</context>
</TS>
