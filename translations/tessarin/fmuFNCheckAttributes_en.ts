<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFNCheckAttributes</name>
    <message>
        <source>21. Паспорт гражданина Российской Федерации</source>
        <translation>21. Passport of a citizen of the Russian Federation</translation>
    </message>
    <message>
        <source>22. Паспорт гражданина Российской Федерации, дипломатический паспорт, служебный паспорт, удостоверяющие личность гражданина Российской Федерации за пределами Российской Федерации</source>
        <translation>22. Passport of a citizen of the Russian Federation, diplomatic passport or service passport identifying a citizen of the Russian Federation outside the Russian Federation</translation>
    </message>
    <message>
        <source>26. Временное удостоверение личности гражданина Российской Федерации, выдаваемое на период оформления паспорта гражданина Российской Федерации</source>
        <translation>26. Temporary identity card of a citizen of the Russian Federation, issued while the passport is being made out</translation>
    </message>
    <message>
        <source>27. Свидетельство о рождении гражданина Российской Федерации (для граждан Российской Федерации в возрасте до 14 лет)</source>
        <translation>27. Birth certificate of a citizen of the Russian Federation (for citizens under 14)</translation>
    </message>
    <message>
        <source>28. Иные документы, признаваемые документами, удостоверяющими личность гражданина Российской Федерации в соответствии с законодательством Российской Федерации</source>
        <translation>28. Other documents recognised by Russian law as identifying a citizen of the Russian Federation</translation>
    </message>
    <message>
        <source>31. Паспорт иностранного гражданина</source>
        <translation>31. Passport of a foreign citizen</translation>
    </message>
    <message>
        <source>32. Иные документы, признаваемые документами, удостоверяющими личность иностранного гражданина в соответствии с законодательством Российской Федерации и международным договором Российской Федерации</source>
        <translation>32. Other documents recognised by Russian law and international treaties of the Russian Federation as identifying a foreign citizen</translation>
    </message>
    <message>
        <source>33. Документ, выданный иностранным государством и признаваемый в соответствии с международным договором Российской Федерации в качестве документа, удостоверяющего личность лица без гражданства.</source>
        <translation>33. Document issued by a foreign state and recognised by an international treaty of the Russian Federation as identifying a stateless person.</translation>
    </message>
    <message>
        <source>34. Вид на жительство (для лиц без гражданства)</source>
        <translation>34. Residence permit (for stateless persons)</translation>
    </message>
    <message>
        <source>35. Разрешение на временное проживание (для лиц без гражданства)</source>
        <translation>35. Temporary residence permit (for stateless persons)</translation>
    </message>
    <message>
        <source>36. Свидетельство о рассмотрении ходатайства о признании лица без гражданства беженцем на территории Российской Федерации по существу</source>
        <translation>36. Certificate that an application of a stateless person for refugee status in the Russian Federation is being considered on its merits</translation>
    </message>
    <message>
        <source>37. Удостоверение беженца</source>
        <translation>37. Refugee certificate</translation>
    </message>
    <message>
        <source>38. Иные документы, признаваемые документами, удостоверяющими личность лиц без гражданства в соответствии с законодательством Российской Федерации и международным договором Российской Федерации</source>
        <translation>38. Other documents recognised by Russian law and international treaties of the Russian Federation as identifying a stateless person</translation>
    </message>
    <message>
        <source>40. Документ, удостоверяющий личность лица, не имеющего действительного документа, удостоверяющего личность, на период рассмотрения заявления о признании гражданином Российской Федерации или о приеме в гражданство Российской Федерации</source>
        <translation>40. Identity document of a person without a valid identity document, for the time an application for recognition as or admission to citizenship of the Russian Federation is considered</translation>
    </message>
    <message>
        <source>Атрибуты чека</source>
        <translation>Receipt attributes</translation>
    </message>
    <message>
        <source>Передать e-mail (тел.) покупателя</source>
        <translation>Send customer e-mail (phone)</translation>
    </message>
    <message>
        <source>Передать e-mail отправителя</source>
        <translation>Send sender e-mail</translation>
    </message>
    <message>
        <source>Передать доп. реквизит пользователя</source>
        <translation>Send user attribute</translation>
    </message>
    <message>
        <source>Атрибуты чека коррекции</source>
        <translation>Correction receipt attributes</translation>
    </message>
    <message>
        <source>0. Cамостоятельно </source>
        <translation>0. Self-initiated </translation>
    </message>
    <message>
        <source>1. По предписанию</source>
        <translation>1. By prescription</translation>
    </message>
    <message>
        <source>Передать данные коррекции</source>
        <translation>Send correction data</translation>
    </message>
    <message>
        <source>Сведения о покупателе (ФФД 1.2)</source>
        <translation>Customer data (FFD 1.2)</translation>
    </message>
    <message>
        <source>Покупатель:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>ИНН покупателя:</source>
        <translation>Customer INN:</translation>
    </message>
    <message>
        <source>Д.р.. покупателя:</source>
        <translation>Customer&apos;s birth date:</translation>
    </message>
    <message>
        <source>Гражданство:</source>
        <translation>Citizenship:</translation>
    </message>
    <message>
        <source>Вид док-та, удост. личность:</source>
        <translation>Identity document type:</translation>
    </message>
    <message>
        <source>Данные док-та, удост. личность:</source>
        <translation>Identity document data:</translation>
    </message>
    <message>
        <source>Адрес покупателя:</source>
        <translation>Customer address:</translation>
    </message>
    <message>
        <source>Передать сведения о покупателе</source>
        <translation>Send customer data</translation>
    </message>
    <message>
        <source>Операционный реквизит чека (ФФД 1.2)</source>
        <translation>Receipt operation attribute (FFD 1.2)</translation>
    </message>
    <message>
        <source>Ид. операции:</source>
        <translation>Operation ID:</translation>
    </message>
    <message>
        <source>Данные операции:</source>
        <translation>Operation data:</translation>
    </message>
    <message>
        <source>Дата, время операции:</source>
        <translation>Operation date, time:</translation>
    </message>
    <message>
        <source>Передать операционный реквизит</source>
        <translation>Send operation attribute</translation>
    </message>
    <message>
        <source>Отраслевой реквизит (ФФД 1.2)</source>
        <translation>Industry attribute (FFD 1.2)</translation>
    </message>
    <message>
        <source>Ид. ФОИВ:</source>
        <translation>FOIV ID:</translation>
    </message>
    <message>
        <source>№ док-та основания:</source>
        <translation>Basis document no.:</translation>
    </message>
    <message>
        <source>Дата док-та основан.:</source>
        <translation>Basis document date:</translation>
    </message>
    <message>
        <source>Значение отрасл. рекв:</source>
        <translation>Industry attribute value:</translation>
    </message>
    <message>
        <source>Передать рекв. чека</source>
        <translation>Send receipt attribute</translation>
    </message>
    <message>
        <source>Передать рекв. предмета расчета</source>
        <translation>Send item attribute</translation>
    </message>
    <message>
        <source>Сведения об оплате безналичными</source>
        <translation>Cashless payment data</translation>
    </message>
    <message>
        <source>Доп. сведения о безнал. оплате:</source>
        <translation>Extra cashless payment data:</translation>
    </message>
    <message>
        <source>Передать сведения безнал. оплаты</source>
        <translation>Send cashless payment data</translation>
    </message>
    <message>
        <source>E-mail или Тел. покупателя:</source>
        <translation>Customer e-mail or phone:</translation>
    </message>
    <message>
        <source>E-mail отправителя:</source>
        <translation>Sender e-mail:</translation>
    </message>
    <message>
        <source>Имя доп. реквизита пользователя:</source>
        <translation>User attribute name:</translation>
    </message>
    <message>
        <source>Значение доп. реквизита пользователя:</source>
        <translation>User attribute value:</translation>
    </message>
    <message>
        <source>Тип коррекции:</source>
        <translation>Correction type:</translation>
    </message>
    <message>
        <source>Номер предписания налог. органа:</source>
        <translation>Tax authority prescription no.:</translation>
    </message>
    <message>
        <source>Дата док-та основания корр.:</source>
        <translation>Correction basis document date:</translation>
    </message>
    <message>
        <source>Сумма оплаты безнал.:</source>
        <translation>Cashless payment sum:</translation>
    </message>
    <message>
        <source>Признак способа оплаты безнал.:</source>
        <translation>Cashless payment method:</translation>
    </message>
    <message>
        <source>Индентификаторы безнал. оплаты:</source>
        <translation>Cashless payment identifiers:</translation>
    </message>
    <message>
        <source>Сумма оплаты безнал.</source>
        <translation>Cashless payment sum</translation>
    </message>
</context>
</TS>
