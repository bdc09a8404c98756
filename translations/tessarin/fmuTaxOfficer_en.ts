<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTaxOfficer</name>
    <message>
        <source>Внимание!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Будет введен пароль налогового инспектора.<byte value="xd"/>
В случае ошибки принтер будет заблокирован до ввода правильного пароля.<byte value="xd"/>
Продолжить?</source>
        <translation>The tax inspector&apos;s password will be entered.<byte value="xd"/>
If it is wrong, the printer will be locked until the right password is entered.<byte value="xd"/>
Continue?</translation>
    </message>
    <message>
        <source>НИ</source>
        <translation>Tax inspector</translation>
    </message>
    <message>
        <source>короткий</source>
        <translation>short</translation>
    </message>
    <message>
        <source>длинный</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Фискализация</source>
        <translation>Fiscalization</translation>
    </message>
    <message>
        <source>Параметры фискализации</source>
        <translation>Fiscalization parameters</translation>
    </message>
    <message>
        <source>Получить диапазон дат и смен</source>
        <translation>Get range of dates and shifts</translation>
    </message>
    <message>
        <source>Отчёт по диапазону дат</source>
        <translation>Report by date range</translation>
    </message>
    <message>
        <source>Отчёт по диапазону смен</source>
        <translation>Report by shift range</translation>
    </message>
    <message>
        <source>Прервать полный отчёт</source>
        <translation>Interrupt full report</translation>
    </message>
    <message>
        <source>Оперативный отчет НИ</source>
        <translation>Tax inspector&apos;s operational report</translation>
    </message>
    <message>
        <source>Новый пароль НИ:</source>
        <translation>New tax inspector password:</translation>
    </message>
    <message>
        <source>РНМ:</source>
        <translation>RNM:</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>INN:</translation>
    </message>
    <message>
        <source>Номер фискализации:</source>
        <translation>Fiscalization number:</translation>
    </message>
    <message>
        <source>Количество оставшихся фискализаций:</source>
        <translation>Fiscalizations left:</translation>
    </message>
    <message>
        <source>Номер смены перед фискализацией:</source>
        <translation>Shift before fiscalization:</translation>
    </message>
    <message>
        <source>Дата фискализации:</source>
        <translation>Fiscalization date:</translation>
    </message>
    <message>
        <source>Начальная дата:</source>
        <translation>First date:</translation>
    </message>
    <message>
        <source>Конечная дата:</source>
        <translation>Last date:</translation>
    </message>
    <message>
        <source>Начальная смена:</source>
        <translation>First shift:</translation>
    </message>
    <message>
        <source>Конечная смена:</source>
        <translation>Last shift:</translation>
    </message>
    <message>
        <source>Тип отчета:</source>
        <translation>Report type:</translation>
    </message>
    <message>
        <source>Фискализацию аппарата нельзя отменить.<byte value="xd"/>
Вы хотите продолжить?</source>
        <translation>Fiscalization of the device cannot be undone.<byte value="xd"/>
Do you want to continue?</translation>
    </message>
    <message>
        <source>Новый пароль НИ</source>
        <translation>New tax inspector password</translation>
    </message>
</context>
</TS>
