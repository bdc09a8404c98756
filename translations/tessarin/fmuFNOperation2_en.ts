<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Номер чека</source>
        <translation>Receipt number</translation>
    </message>
    <message>
        <source>Номер ФД</source>
        <translation>FD number</translation>
    </message>
    <message>
        <source>Фискальный признак</source>
        <translation>Fiscal sign</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmFNOperation2</name>
    <message>
        <source>Чек коррекции (ФФД 1.05)</source>
        <translation>Correction receipt (FFD 1.05)</translation>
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
        <source>1. Коррекция прихода</source>
        <translation>1. Income correction</translation>
    </message>
    <message>
        <source>3. Коррекция расхода</source>
        <translation>3. Expense correction</translation>
    </message>
    <message>
        <source>Сумма расчета:</source>
        <translation>Settlement sum:</translation>
    </message>
    <message>
        <source>Сумма по чеку нал:</source>
        <translation>Cash sum:</translation>
    </message>
    <message>
        <source>Сумма по чеку безналичн.:</source>
        <translation>Cashless sum:</translation>
    </message>
    <message>
        <source>Сумма по чеку предопл:</source>
        <translation>Prepayment sum:</translation>
    </message>
    <message>
        <source>Сумма по чеку постопл.:</source>
        <translation>Postpayment sum:</translation>
    </message>
    <message>
        <source>Сумма по чеку встречн. предост.:</source>
        <translation>Counter provision sum:</translation>
    </message>
    <message>
        <source>Сумма НДС 20%:</source>
        <translation>VAT 20% sum:</translation>
    </message>
    <message>
        <source>Сумма НДС 10%:</source>
        <translation>VAT 10% sum:</translation>
    </message>
    <message>
        <source>Сумма расч. по ставке 0%:</source>
        <translation>Sum at rate 0%:</translation>
    </message>
    <message>
        <source>Сумма расч. по чеку без НДС:</source>
        <translation>Sum without VAT:</translation>
    </message>
    <message>
        <source>Сумма расч. по расч. ст.20/120:</source>
        <translation>Sum at rate 20/120:</translation>
    </message>
    <message>
        <source>Сумма расч. по расч. ст.10/110:</source>
        <translation>Sum at rate 10/110:</translation>
    </message>
    <message>
        <source>Сумма НДС 5%</source>
        <translation>VAT 5% sum</translation>
    </message>
    <message>
        <source>Сумма НДС 7%</source>
        <translation>VAT 7% sum</translation>
    </message>
    <message>
        <source>Сумма  рас. рпл расч. ст. 5/105</source>
        <translation>Sum at rate 5/105</translation>
    </message>
    <message>
        <source>Сумма  рас. рпл расч. ст. 7/107</source>
        <translation>Sum at rate 7/107</translation>
    </message>
    <message>
        <source>Передавать суммы НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation>Send VAT sums: 5%, 7%, 5/105, 7/107  </translation>
    </message>
    <message>
        <source>Общая</source>
        <translation>General</translation>
    </message>
    <message>
        <source>УСН доход</source>
        <translation>Simplified, income</translation>
    </message>
    <message>
        <source>УСН доход - расход</source>
        <translation>Simplified, income minus expense</translation>
    </message>
    <message>
        <source>ЕНВД</source>
        <translation>UTII</translation>
    </message>
    <message>
        <source>ЕСН</source>
        <translation>Unified agricultural tax</translation>
    </message>
    <message>
        <source>ПСН</source>
        <translation>Patent</translation>
    </message>
    <message>
        <source>Начать форм. чека коррекции (ФФД 1.05)</source>
        <translation>Begin correction receipt (FFD 1.05)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции v2 (ФФД 1.05)</source>
        <translation>Form correction receipt v2 (FFD 1.05)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции v1 (устаревш.)</source>
        <translation>Form correction receipt v1 (obsolete)</translation>
    </message>
    <message>
        <source>Сформировать чек коррекции с основанием (ФФД 1.05)</source>
        <translation>Form correction receipt with basis (FFD 1.05)</translation>
    </message>
    <message>
        <source>Тип коррекции:</source>
        <translation>Correction type:</translation>
    </message>
    <message>
        <source>Признак расчета:</source>
        <translation>Calculation sign:</translation>
    </message>
    <message>
        <source>Сист. налогообл.:</source>
        <translation>Tax system:</translation>
    </message>
    <message>
        <source>Номер док-та основания:</source>
        <translation>Basis document number:</translation>
    </message>
    <message>
        <source>Дата док-та основания корр.:</source>
        <translation>Correction basis document date:</translation>
    </message>
</context>
</TS>
