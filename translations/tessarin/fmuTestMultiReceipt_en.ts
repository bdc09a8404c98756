<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmTestMultiReceipt</name>
    <message>
        <source>Тестовые чеки</source>
        <translation>Test receipts</translation>
    </message>
    <message>
        <source>Точное значение</source>
        <translation>Exact value</translation>
    </message>
    <message>
        <source>Случайное значение</source>
        <translation>Random value</translation>
    </message>
    <message>
        <source>Перебирать до</source>
        <translation>Cycle up to</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>sale</translation>
    </message>
    <message>
        <source>возврат прихода</source>
        <translation>sale return</translation>
    </message>
    <message>
        <source>расход</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>возврат расхода</source>
        <translation>purchase return</translation>
    </message>
    <message>
        <source>НДС 20%</source>
        <translation>VAT 20%</translation>
    </message>
    <message>
        <source>НДС 10%</source>
        <translation>VAT 10%</translation>
    </message>
    <message>
        <source>НДС 0%</source>
        <translation>VAT 0%</translation>
    </message>
    <message>
        <source>БЕЗ НДС</source>
        <translation>NO VAT</translation>
    </message>
    <message>
        <source>НДС 20/120</source>
        <translation>VAT 20/120</translation>
    </message>
    <message>
        <source>НДС 10/110</source>
        <translation>VAT 10/110</translation>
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
        <source>УСН доход - расход</source>
        <translation>USN income minus expense</translation>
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
        <source>1 - наличные</source>
        <translation>1 - cash</translation>
    </message>
    <message>
        <source>2 - безналичные</source>
        <translation>2 - cashless</translation>
    </message>
    <message>
        <source>%1 - иной тип оплаты</source>
        <translation>%1 - other payment type</translation>
    </message>
    <message>
        <source>14 - аванс</source>
        <translation>14 - advance</translation>
    </message>
    <message>
        <source>15 - кредит</source>
        <translation>15 - credit</translation>
    </message>
    <message>
        <source>16 - встречн. предост.</source>
        <translation>16 - counter provision</translation>
    </message>
    <message>
        <source>1. Предоплата 100%</source>
        <translation>1. Prepayment 100%</translation>
    </message>
    <message>
        <source>2. Частичная предоплата</source>
        <translation>2. Partial prepayment</translation>
    </message>
    <message>
        <source>3. Аванс</source>
        <translation>3. Advance</translation>
    </message>
    <message>
        <source>4. Полный расчет</source>
        <translation>4. Full payment</translation>
    </message>
    <message>
        <source>5. Частичный расчет и кредит</source>
        <translation>5. Partial payment and credit</translation>
    </message>
    <message>
        <source>6. Передача в кредит</source>
        <translation>6. Transfer on credit</translation>
    </message>
    <message>
        <source>7. Оплата кредита</source>
        <translation>7. Credit payment</translation>
    </message>
    <message>
        <source>1. Товар</source>
        <translation>1. Goods</translation>
    </message>
    <message>
        <source>2. Подакцизный товар</source>
        <translation>2. Excise goods</translation>
    </message>
    <message>
        <source>3. Работа</source>
        <translation>3. Work</translation>
    </message>
    <message>
        <source>4. Услуга</source>
        <translation>4. Service</translation>
    </message>
    <message>
        <source>5. Ставка азартной игры</source>
        <translation>5. Gambling bet</translation>
    </message>
    <message>
        <source>6. Выигрыш азартной игры</source>
        <translation>6. Gambling win</translation>
    </message>
    <message>
        <source>7. Лотерейный билет</source>
        <translation>7. Lottery ticket</translation>
    </message>
    <message>
        <source>8. Выигрыш лотереи</source>
        <translation>8. Lottery win</translation>
    </message>
    <message>
        <source>9. Предоставление РИД</source>
        <translation>9. Intellectual property</translation>
    </message>
    <message>
        <source>10. Платеж</source>
        <translation>10. Payment</translation>
    </message>
    <message>
        <source>11. Агентское вознаграждение</source>
        <translation>11. Agent fee</translation>
    </message>
    <message>
        <source>12. Выплата</source>
        <translation>12. Payout</translation>
    </message>
    <message>
        <source>13. Иной предмет расчета</source>
        <translation>13. Other item</translation>
    </message>
    <message>
        <source>14. Имущественное право</source>
        <translation>14. Property right</translation>
    </message>
    <message>
        <source>15. Внереализационный доход</source>
        <translation>15. Non-operating income</translation>
    </message>
    <message>
        <source>16. Страховые взносы</source>
        <translation>16. Insurance contributions</translation>
    </message>
    <message>
        <source>17. Торговый сбор</source>
        <translation>17. Trade fee</translation>
    </message>
    <message>
        <source>18. Курортный сбор</source>
        <translation>18. Resort fee</translation>
    </message>
    <message>
        <source>19. Залог</source>
        <translation>19. Deposit</translation>
    </message>
    <message>
        <source>20. Расход</source>
        <translation>20. Expense</translation>
    </message>
    <message>
        <source>21. Взносы на ОПС ИП</source>
        <translation>21. Pension insurance contributions (sole proprietor)</translation>
    </message>
    <message>
        <source>22. Взносы на ОПС</source>
        <translation>22. Pension insurance contributions</translation>
    </message>
    <message>
        <source>23. Взносы на ОМС ИП</source>
        <translation>23. Medical insurance contributions (sole proprietor)</translation>
    </message>
    <message>
        <source>24. Взносы на ОМС</source>
        <translation>24. Medical insurance contributions</translation>
    </message>
    <message>
        <source>25. Взносы на ОСС</source>
        <translation>25. Social insurance contributions</translation>
    </message>
    <message>
        <source>26. Платеж казино</source>
        <translation>26. Casino payment</translation>
    </message>
    <message>
        <source>27. Выдача ДС</source>
        <translation>27. Cash withdrawal</translation>
    </message>
    <message>
        <source>30. АТНМ</source>
        <translation>30. Unmarked excise goods</translation>
    </message>
    <message>
        <source>31. АТМ</source>
        <translation>31. Marked excise goods</translation>
    </message>
    <message>
        <source>32. ТНМ</source>
        <translation>32. Unmarked goods</translation>
    </message>
    <message>
        <source>33. ТМ</source>
        <translation>33. Marked goods</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Случайное количество</source>
        <translation>Random quantity</translation>
    </message>
    <message>
        <source>Случайная цена</source>
        <translation>Random price</translation>
    </message>
    <message>
        <source>Случайное количество операций</source>
        <translation>Random number of operations</translation>
    </message>
    <message>
        <source>Случайное количество чеков</source>
        <translation>Random number of receipts</translation>
    </message>
    <message>
        <source>Закрывать смену</source>
        <translation>Close shift</translation>
    </message>
    <message>
        <source>Бесконечное количество смен</source>
        <translation>Unlimited number of shifts</translation>
    </message>
    <message>
        <source>Запрашивать док. и статус обмена</source>
        <translation>Query document and exchange status</translation>
    </message>
    <message>
        <source>Добавить номер</source>
        <translation>Add number</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Тип чека:</source>
        <translation>Receipt type:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>НДС:</source>
        <translation>VAT:</translation>
    </message>
    <message>
        <source>СНО:</source>
        <translation>Taxation:</translation>
    </message>
    <message>
        <source>Тип оплаты:</source>
        <translation>Payment type:</translation>
    </message>
    <message>
        <source>Способ. расч.:</source>
        <translation>Settlement method:</translation>
    </message>
    <message>
        <source>Предм. расч.:</source>
        <translation>Settlement subject:</translation>
    </message>
    <message>
        <source>Количество:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Наименов. позиции:</source>
        <translation>Item name:</translation>
    </message>
    <message>
        <source>Операций в чеке:</source>
        <translation>Operations per receipt:</translation>
    </message>
    <message>
        <source>Количество чеков:</source>
        <translation>Number of receipts:</translation>
    </message>
    <message>
        <source>Количество смен:</source>
        <translation>Number of shifts:</translation>
    </message>
    <message>
        <source>Прошло:</source>
        <translation>Elapsed:</translation>
    </message>
    <message>
        <source>Некорректное значение в поле &quot;%1&quot;</source>
        <translation>Invalid value in field &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Перебор отделов до 0 невозможен: выберите отдел от 1 до 15</source>
        <translation>Departments cannot be cycled up to 0: choose a department from 1 to 15</translation>
    </message>
    <message>
        <source>Чек</source>
        <translation>Receipt</translation>
    </message>
</context>
</TS>
