<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат продажи</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Возврат покупки</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Сторно продажи</source>
        <translation>Sale storno</translation>
    </message>
    <message>
        <source>Сторно покупки</source>
        <translation>Purchase storno</translation>
    </message>
    <message>
        <source>Сторно возврата продажи</source>
        <translation>Sale return storno</translation>
    </message>
    <message>
        <source>Сторно возврата покупки</source>
        <translation>Purchase return storno</translation>
    </message>
</context>
<context>
    <name>tessarin::TfmReceipt</name>
    <message>
        <source>Регистрация (устаревш.)</source>
        <translation>Registration (obsolete)</translation>
    </message>
    <message>
        <source>Булка</source>
        <translation>Bun</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 группа</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>Исп. код товара</source>
        <translation>Use ware code</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>String for printing</translation>
    </message>
    <message>
        <source>без номера</source>
        <translation>no number</translation>
    </message>
    <message>
        <source>№ ТРК</source>
        <translation>Pump no.</translation>
    </message>
    <message>
        <source>№ счета</source>
        <translation>Bill no.</translation>
    </message>
    <message>
        <source>Продажа</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Покупка</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат продажи</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Возврат покупки</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Сторно</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Надбавка</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Сторно надбавки</source>
        <translation>Surcharge storno</translation>
    </message>
    <message>
        <source>Скидка</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Сторно скидки</source>
        <translation>Discount storno</translation>
    </message>
    <message>
        <source>Продажа (Точно)</source>
        <translation>Sale (exact)</translation>
    </message>
    <message>
        <source>Внесение</source>
        <translation>Cash in</translation>
    </message>
    <message>
        <source>Выплата</source>
        <translation>Payout</translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation>Receipt subtotal</translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation>Open receipt</translation>
    </message>
    <message>
        <source>Закрыть чек</source>
        <translation>Close receipt</translation>
    </message>
    <message>
        <source>Закр. чека c КПК</source>
        <translation>Close receipt with KPK</translation>
    </message>
    <message>
        <source>Закрыть чек расш.</source>
        <translation>Close receipt ext.</translation>
    </message>
    <message>
        <source>Закрыть чек Бел.</source>
        <translation>Close receipt (Bel.)</translation>
    </message>
    <message>
        <source>Подакцизн. операция</source>
        <translation>Excise operation</translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation>Admin. receipt cancel</translation>
    </message>
    <message>
        <source>Аннулировать</source>
        <translation>Annul</translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation>Print receipt copy</translation>
    </message>
    <message>
        <source>Гудок</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <source>Сумма5 – Сумма16...</source>
        <translation>Sum5 – Sum16...</translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Налог1:</source>
        <translation>Tax1:</translation>
    </message>
    <message>
        <source>Налог2:</source>
        <translation>Tax2:</translation>
    </message>
    <message>
        <source>Налог3:</source>
        <translation>Tax3:</translation>
    </message>
    <message>
        <source>Налог4:</source>
        <translation>Tax4:</translation>
    </message>
    <message>
        <source>Код товара:</source>
        <translation>Ware code:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Номер:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Исп. номер:</source>
        <translation>Number used:</translation>
    </message>
    <message>
        <source>Сумма1:</source>
        <translation>Sum1:</translation>
    </message>
    <message>
        <source>Сумма2:</source>
        <translation>Sum2:</translation>
    </message>
    <message>
        <source>Сумма3:</source>
        <translation>Sum3:</translation>
    </message>
    <message>
        <source>Сумма4:</source>
        <translation>Sum4:</translation>
    </message>
    <message>
        <source>Скидка на чек,%</source>
        <translation>Receipt discount, %</translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Подытог:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>Сдача</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>КПК:</source>
        <translation>KPK:</translation>
    </message>
    <message>
        <source>Операция:</source>
        <translation>Operation:</translation>
    </message>
    <message>
        <source>Акциз:</source>
        <translation>Excise:</translation>
    </message>
    <message>
        <source>Штрихкод:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Абс. скидка (Бел.):</source>
        <translation>Abs. discount (Bel.):</translation>
    </message>
    <message>
        <source>Абс. надбавка (Бел.):</source>
        <translation>Abs. surcharge (Bel.):</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Коррекция надбавки</source>
        <translation>Surcharge correction</translation>
    </message>
    <message>
        <source>Коррекция скидки</source>
        <translation>Discount correction</translation>
    </message>
    <message>
        <source>Отменить чек</source>
        <translation>Cancel receipt</translation>
    </message>
    <message>
        <source>Диалог дополнительных типов оплаты не создан</source>
        <translation>The additional payment types dialog is not created</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Сумма %1</source>
        <translation>Sum %1</translation>
    </message>
    <message>
        <source>Скидка на чек</source>
        <translation>Receipt discount</translation>
    </message>
    <message>
        <source>Сумма 1</source>
        <translation>Sum 1</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
</context>
</TS>
