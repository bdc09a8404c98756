<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmMinimizeEF</name>
    <message>
        <source>Значение Т17 П28:</source>
        <translation>Value T17 F28:</translation>
    </message>
    <message>
        <source>Минимизация ЭФ</source>
        <translation>E-form minimization</translation>
    </message>
    <message>
        <source>Необязательный в электронной форме</source>
        <translation>Optional in the electronic form</translation>
    </message>
    <message>
        <source>Не формировать тег 1048  &quot;Наименование пользователя&quot;</source>
        <translation>Do not form tag 1048  &quot;User name&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1018 &quot;ИНН пользователя&quot;</source>
        <translation>Do not form tag 1018 &quot;User INN&quot;</translation>
    </message>
    <message>
        <source>Не формировать тег 1009 &quot;Адрес расчетов&quot;</source>
        <translation>Do not form tag 1009 &quot;Settlement address&quot;</translation>
    </message>
    <message>
        <source>Необязательный в электронной форме, если совпадает с адресом из отчета о регистрации. Требуется прошивка с поддержкой настройки и подписка на квартал её выпуска.</source>
        <translation>Optional in the electronic form when it equals the address of the registration report. Needs firmware that supports the setting and a subscription for the quarter of its release.</translation>
    </message>
    <message>
        <source>Не формировать тег 1187 &quot;Место расчетов&quot;</source>
        <translation>Do not form tag 1187 &quot;Settlement place&quot;</translation>
    </message>
    <message>
        <source>Необязательный в электронной форме, если совпадает с местом из отчета о регистрации. Требуется прошивка с поддержкой настройки и подписка на квартал её выпуска.</source>
        <translation>Optional in the electronic form when it equals the place of the registration report. Needs firmware that supports the setting and a subscription for the quarter of its release.</translation>
    </message>
    <message>
        <source>Не формировать тег 1200 &quot;Сумма НДС за предмет расчета&quot;</source>
        <translation>Do not form tag 1200 &quot;VAT amount of the item&quot;</translation>
    </message>
    <message>
        <source>Необязательный. Формирование тега блокируется полностью.</source>
        <translation>Optional. The tag is not formed at all.</translation>
    </message>
    <message>
        <source>Не формировать автоматически тег 1212 &quot;Признак предмета расчета&quot; (только для ФФД 1.05)</source>
        <translation>Do not form tag 1212 &quot;Item type&quot; automatically (FFD 1.05 only)</translation>
    </message>
    <message>
        <source>Необязательный</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Не формировать тег 1199 &quot;Ставка НДС&quot;</source>
        <translation>Do not form tag 1199 &quot;VAT rate&quot;</translation>
    </message>
    <message>
        <source>Необязательный в электронной форме. Требуется прошивка с поддержкой настройки.</source>
        <translation>Optional in the electronic form. Needs firmware that supports the setting.</translation>
    </message>
    <message>
        <source>Не формировать тег 1060 &quot;Адрес сайта ФНС&quot;</source>
        <translation>Do not form tag 1060 &quot;Tax service website&quot;</translation>
    </message>
    <message>
        <source>Формировать тег 1200 &quot;Сумма НДС за предмет расчета&quot;</source>
        <translation>Form tag 1200 &quot;VAT amount of the item&quot;</translation>
    </message>
    <message>
        <source>Формирует тег, когда он не нужен в электронной форме, но нужен получателю. Требуется прошивка с поддержкой настройки и подписка на квартал её выпуска.</source>
        <translation>Forms the tag where the electronic form does not need it but its recipient does. Needs firmware that supports the setting and a subscription for the quarter of its release.</translation>
    </message>
</context>
</TS>
