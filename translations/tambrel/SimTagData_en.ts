<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>адрес оператора перевода</source>
        <translation>money transfer operator address</translation>
    </message>
    <message>
        <source>телефон или электронный адрес покупателя</source>
        <translation>customer phone or e-mail</translation>
    </message>
    <message>
        <source>адрес расчетов</source>
        <translation>settlement address</translation>
    </message>
    <message>
        <source>ИНН оператора перевода</source>
        <translation>money transfer operator INN</translation>
    </message>
    <message>
        <source>ИНН пользователя</source>
        <translation>user INN</translation>
    </message>
    <message>
        <source>сумма расчета, указанного в чеке (БСО)</source>
        <translation>settlement amount of the receipt (SRF)</translation>
    </message>
    <message>
        <source>кассир</source>
        <translation>cashier</translation>
    </message>
    <message>
        <source>количество предмета расчета</source>
        <translation>item quantity</translation>
    </message>
    <message>
        <source>наименование оператора перевода</source>
        <translation>money transfer operator name</translation>
    </message>
    <message>
        <source>сумма по чеку (БСО) наличными</source>
        <translation>receipt (SRF) amount in cash</translation>
    </message>
    <message>
        <source>номер смены</source>
        <translation>shift number</translation>
    </message>
    <message>
        <source>номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>номер чека за смену</source>
        <translation>receipt number in the shift</translation>
    </message>
    <message>
        <source>операция платежного агента</source>
        <translation>payment agent operation</translation>
    </message>
    <message>
        <source>наименование пользователя</source>
        <translation>user name</translation>
    </message>
    <message>
        <source>применяемая система налогообложения</source>
        <translation>taxation system applied</translation>
    </message>
    <message>
        <source>признак агента</source>
        <translation>agent flag</translation>
    </message>
    <message>
        <source>телефон платежного агента</source>
        <translation>payment agent phone</translation>
    </message>
    <message>
        <source>телефон оператора по приему платежей</source>
        <translation>payment acceptance operator phone</translation>
    </message>
    <message>
        <source>телефон оператора перевода</source>
        <translation>money transfer operator phone</translation>
    </message>
    <message>
        <source>цена за единицу предмета расчета с учетом скидок и наценок</source>
        <translation>unit price with discounts and surcharges</translation>
    </message>
    <message>
        <source>сумма по чеку (БСО) безналичными</source>
        <translation>receipt (SRF) amount cashless</translation>
    </message>
    <message>
        <source>сумма оплаты безналичными</source>
        <translation>cashless payment amount</translation>
    </message>
    <message>
        <source>дополнительный реквизит пользователя</source>
        <translation>additional user attribute</translation>
    </message>
    <message>
        <source>наименование дополнительного реквизита пользователя</source>
        <translation>additional user attribute name</translation>
    </message>
    <message>
        <source>значение дополнительного реквизита пользователя</source>
        <translation>additional user attribute value</translation>
    </message>
    <message>
        <source>сумма НДС чека по ставке 20%</source>
        <translation>receipt VAT amount at 20%</translation>
    </message>
    <message>
        <source>адрес электронной почты отправителя чека</source>
        <translation>receipt sender e-mail</translation>
    </message>
    <message>
        <source>код товара</source>
        <translation>item code</translation>
    </message>
    <message>
        <source>телефон поставщика</source>
        <translation>supplier phone</translation>
    </message>
    <message>
        <source>тип коррекции</source>
        <translation>correction type</translation>
    </message>
    <message>
        <source>основание для коррекции</source>
        <translation>correction reason</translation>
    </message>
    <message>
        <source>описание коррекции</source>
        <translation>correction description</translation>
    </message>
    <message>
        <source>дата совершения корректируемого расчета</source>
        <translation>date of the corrected settlement</translation>
    </message>
    <message>
        <source>номер предписания налогового органа</source>
        <translation>tax authority order number</translation>
    </message>
    <message>
        <source>место расчетов</source>
        <translation>settlement place</translation>
    </message>
    <message>
        <source>дополнительный реквизит предмета расчета</source>
        <translation>additional item attribute</translation>
    </message>
    <message>
        <source>дополнительный реквизит чека (БСО)</source>
        <translation>additional receipt (SRF) attribute</translation>
    </message>
    <message>
        <source>единица измерения предмета расчета</source>
        <translation>item unit of measure</translation>
    </message>
    <message>
        <source>ставка НДС</source>
        <translation>VAT rate</translation>
    </message>
    <message>
        <source>ИНН кассира</source>
        <translation>cashier INN</translation>
    </message>
    <message>
        <source>признак предмета расчета</source>
        <translation>item kind</translation>
    </message>
    <message>
        <source>признак способа расчета</source>
        <translation>payment method</translation>
    </message>
    <message>
        <source>признак агента по предмету расчета</source>
        <translation>item agent flag</translation>
    </message>
    <message>
        <source>данные агента</source>
        <translation>agent data</translation>
    </message>
    <message>
        <source>данные поставщика</source>
        <translation>supplier data</translation>
    </message>
    <message>
        <source>наименование поставщика</source>
        <translation>supplier name</translation>
    </message>
    <message>
        <source>ИНН поставщика</source>
        <translation>supplier INN</translation>
    </message>
    <message>
        <source>покупатель (клиент)</source>
        <translation>customer (client)</translation>
    </message>
    <message>
        <source>ИНН покупателя (клиента)</source>
        <translation>customer (client) INN</translation>
    </message>
    <message>
        <source>сведения об оплате безналичными</source>
        <translation>cashless payment details</translation>
    </message>
    <message>
        <source>признак способа оплаты безналичными</source>
        <translation>cashless payment method</translation>
    </message>
    <message>
        <source>идентификаторы безналичной оплаты</source>
        <translation>cashless payment identifiers</translation>
    </message>
    <message>
        <source>дополнительные сведения о безналичной оплате</source>
        <translation>additional cashless payment details</translation>
    </message>
    <message>
        <source>дата рождения покупателя (клиента)</source>
        <translation>customer (client) date of birth</translation>
    </message>
    <message>
        <source>гражданство</source>
        <translation>citizenship</translation>
    </message>
    <message>
        <source>код вида документа, удостоверяющего личность</source>
        <translation>identity document type code</translation>
    </message>
    <message>
        <source>данные документа, удостоверяющего личность</source>
        <translation>identity document data</translation>
    </message>
    <message>
        <source>адрес покупателя (клиента)</source>
        <translation>customer (client) address</translation>
    </message>
    <message>
        <source>сведения о покупателе (клиенте)</source>
        <translation>customer (client) details</translation>
    </message>
    <message>
        <source>отраслевой реквизит предмета расчета</source>
        <translation>industry item attribute</translation>
    </message>
    <message>
        <source>отраслевой реквизит чека</source>
        <translation>industry receipt attribute</translation>
    </message>
    <message>
        <source>идентификатор ФОИВ</source>
        <translation>federal authority identifier</translation>
    </message>
    <message>
        <source>дата документа основания</source>
        <translation>basis document date</translation>
    </message>
    <message>
        <source>номер документа основания</source>
        <translation>basis document number</translation>
    </message>
    <message>
        <source>значение отраслевого реквизита</source>
        <translation>industry attribute value</translation>
    </message>
    <message>
        <source>операционный реквизит чека</source>
        <translation>receipt operation attribute</translation>
    </message>
    <message>
        <source>идентификатор операции</source>
        <translation>operation identifier</translation>
    </message>
    <message>
        <source>данные операции</source>
        <translation>operation data</translation>
    </message>
    <message>
        <source>дата, время операции</source>
        <translation>operation date and time</translation>
    </message>
    <message>
        <source>признаки условий применения ККТ</source>
        <translation>register usage conditions</translation>
    </message>
</context>
</TS>
