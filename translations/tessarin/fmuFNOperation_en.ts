<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>tessarin::TfmFNOperation</name>
    <message>
        <source>Операции ФН</source>
        <translation>FN operations</translation>
    </message>
    <message>
        <source>Товар</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Налог:</source>
        <translation>Tax:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Sum:</translation>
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
        <source>Дробное кол-во (ФФД 1.2):</source>
        <translation>Fractional quantity (FFD 1.2):</translation>
    </message>
    <message>
        <source>1. НДС 20%</source>
        <translation>1. VAT 20%</translation>
    </message>
    <message>
        <source>2. НДС 10%</source>
        <translation>2. VAT 10%</translation>
    </message>
    <message>
        <source>3. НДС 0%</source>
        <translation>3. VAT 0%</translation>
    </message>
    <message>
        <source>4. БЕЗ НДС</source>
        <translation>4. NO VAT</translation>
    </message>
    <message>
        <source>5. НДС 20/120</source>
        <translation>5. VAT 20/120</translation>
    </message>
    <message>
        <source>6. НДС 10/110</source>
        <translation>6. VAT 10/110</translation>
    </message>
    <message>
        <source>7. НДС 5%</source>
        <translation>7. VAT 5%</translation>
    </message>
    <message>
        <source>8. НДС 7%</source>
        <translation>8. VAT 7%</translation>
    </message>
    <message>
        <source>9. НДС 5/105</source>
        <translation>9. VAT 5/105</translation>
    </message>
    <message>
        <source>10.НДС 7/107</source>
        <translation>10.VAT 7/107</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>%1 отдел</source>
        <translation>Department %1</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>String for printing</translation>
    </message>
    <message>
        <source>Передавать НДС: 5%, 7%, 5/105, 7/107  </source>
        <translation>Send VAT: 5%, 7%, 5/105, 7/107  </translation>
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
        <source>18. Туристический налог</source>
        <translation>18. Tourist tax</translation>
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
        <translation>21. Pension contributions (sole proprietor)</translation>
    </message>
    <message>
        <source>22. Взносы на ОПС</source>
        <translation>22. Pension insurance contributions</translation>
    </message>
    <message>
        <source>23. Взносы на ОМС ИП</source>
        <translation>23. Medical contributions (sole proprietor)</translation>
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
        <source>0. Автоматический выбор</source>
        <translation>0. Automatic choice</translation>
    </message>
    <message>
        <source>1. Штучный товар реализован</source>
        <translation>1. Piece goods sold</translation>
    </message>
    <message>
        <source>2. Мерный товар в стадии реализации</source>
        <translation>2. Measured goods being sold</translation>
    </message>
    <message>
        <source>3. Штучный товар возвращен</source>
        <translation>3. Piece goods returned</translation>
    </message>
    <message>
        <source>4. Часть товара возвращена</source>
        <translation>4. Part of the goods returned</translation>
    </message>
    <message>
        <source>5. Штучный товар, в стадии реализации</source>
        <translation>5. Piece goods being sold</translation>
    </message>
    <message>
        <source>6. Мерный товар, реализован</source>
        <translation>6. Measured goods sold</translation>
    </message>
    <message>
        <source>255. Статус товара не изменился</source>
        <translation>255. Goods status unchanged</translation>
    </message>
    <message>
        <source>Открыть чек</source>
        <translation>Open receipt</translation>
    </message>
    <message>
        <source>Открыть чек коррекции</source>
        <translation>Open correction receipt</translation>
    </message>
    <message>
        <source>Добавить позицию v2</source>
        <translation>Add item v2</translation>
    </message>
    <message>
        <source>Добавить позицию v2 + Агент*</source>
        <translation>Add item v2 + Agent*</translation>
    </message>
    <message>
        <source>Подытог чека</source>
        <translation>Receipt subtotal</translation>
    </message>
    <message>
        <source>Закрытие чека расширенное v2</source>
        <translation>Extended receipt closing v2</translation>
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
        <source>Продолжить печать</source>
        <translation>Continue printing</translation>
    </message>
    <message>
        <source>Печать копии последнего документа</source>
        <translation>Print a copy of the last document</translation>
    </message>
    <message>
        <source>Адм. отмена чека</source>
        <translation>Admin. receipt cancel</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation>Non-clearable sums request</translation>
    </message>
    <message>
        <source>Расширен. типы оплат...</source>
        <translation>Extended payment types...</translation>
    </message>
    <message>
        <source>*Данные агента указываются на закладке &quot;Агент&quot;</source>
        <translation>*Agent data are entered on the &quot;Agent&quot; tab</translation>
    </message>
    <message>
        <source>Наименов.:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Цена:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Призн. способа расч.:</source>
        <translation>Payment method:</translation>
    </message>
    <message>
        <source>Призн. предм. расч.:</source>
        <translation>Item type:</translation>
    </message>
    <message>
        <source>Присв. статус товара:</source>
        <translation>Assigned goods status:</translation>
    </message>
    <message>
        <source>Мера кол-ва (ФФД 1.2):</source>
        <translation>Quantity measure (FFD 1.2):</translation>
    </message>
    <message>
        <source>Числитель:</source>
        <translation>Numerator:</translation>
    </message>
    <message>
        <source>Знаменатель:</source>
        <translation>Denominator:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Отдел:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>Закрытие чека:</source>
        <translation>Receipt closing:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Наличн.:</source>
        <translation>Cash:</translation>
    </message>
    <message>
        <source>Безнал.:</source>
        <translation>Cashless:</translation>
    </message>
    <message>
        <source>Аванс:</source>
        <translation>Advance:</translation>
    </message>
    <message>
        <source>Кредит:</source>
        <translation>Credit:</translation>
    </message>
    <message>
        <source>ВП:</source>
        <translation>Counter provision:</translation>
    </message>
    <message>
        <source>НДС 20%, сумма:</source>
        <translation>VAT 20%, sum:</translation>
    </message>
    <message>
        <source>НДС 10%, сумма:</source>
        <translation>VAT 10%, sum:</translation>
    </message>
    <message>
        <source>НДС 0%, сумма:</source>
        <translation>VAT 0%, sum:</translation>
    </message>
    <message>
        <source>БЕЗ НДС, сумма:</source>
        <translation>NO VAT, sum:</translation>
    </message>
    <message>
        <source>НДС 20/120, сумма:</source>
        <translation>VAT 20/120, sum:</translation>
    </message>
    <message>
        <source>НДС 10/110, сумма:</source>
        <translation>VAT 10/110, sum:</translation>
    </message>
    <message>
        <source>НДС 5%, сумма:</source>
        <translation>VAT 5%, sum:</translation>
    </message>
    <message>
        <source>НДС 7%, сумма:</source>
        <translation>VAT 7%, sum:</translation>
    </message>
    <message>
        <source>НДС 5/105, сумма:</source>
        <translation>VAT 5/105, sum:</translation>
    </message>
    <message>
        <source>НДС 7/107, сумма:</source>
        <translation>VAT 7/107, sum:</translation>
    </message>
    <message>
        <source>Округление до рубля, коп.:</source>
        <translation>Rounding to rouble, kopecks:</translation>
    </message>
    <message>
        <source>СНО:</source>
        <translation>Taxation:</translation>
    </message>
    <message>
        <source>Диалог дополнительных типов оплаты не создан</source>
        <translation>The additional payment types dialog is not created</translation>
    </message>
    <message>
        <source>Подытог чека: </source>
        <translation>Receipt subtotal: </translation>
    </message>
    <message>
        <source>Сдача: </source>
        <translation>Change: </translation>
    </message>
    <message>
        <source>№ ФД : </source>
        <translation>FD No: </translation>
    </message>
    <message>
        <source>ФП   : </source>
        <translation>FS   : </translation>
    </message>
    <message>
        <source>Сумма %1: </source>
        <translation>Sum %1: </translation>
    </message>
    <message>
        <source>0. шт. или ед.</source>
        <translation>0. pcs or units</translation>
    </message>
    <message>
        <source>10. Грамм</source>
        <translation>10. Gram</translation>
    </message>
    <message>
        <source>11. Килограмм</source>
        <translation>11. Kilogram</translation>
    </message>
    <message>
        <source>12. Тонна</source>
        <translation>12. Tonne</translation>
    </message>
    <message>
        <source>20. Сантиметр</source>
        <translation>20. Centimetre</translation>
    </message>
    <message>
        <source>21. Дециметр</source>
        <translation>21. Decimetre</translation>
    </message>
    <message>
        <source>22. Метр</source>
        <translation>22. Metre</translation>
    </message>
    <message>
        <source>30. Квадратный сантиметр</source>
        <translation>30. Square centimetre</translation>
    </message>
    <message>
        <source>31. Квадратный дециметр</source>
        <translation>31. Square decimetre</translation>
    </message>
    <message>
        <source>32. Квадратный метр</source>
        <translation>32. Square metre</translation>
    </message>
    <message>
        <source>40. Миллилитр</source>
        <translation>40. Millilitre</translation>
    </message>
    <message>
        <source>41. Литр</source>
        <translation>41. Litre</translation>
    </message>
    <message>
        <source>42. Кубический метр</source>
        <translation>42. Cubic metre</translation>
    </message>
    <message>
        <source>50. Киловатт час</source>
        <translation>50. Kilowatt hour</translation>
    </message>
    <message>
        <source>51. Гигакалория</source>
        <translation>51. Gigacalorie</translation>
    </message>
    <message>
        <source>70. Сутки</source>
        <translation>70. Day</translation>
    </message>
    <message>
        <source>71. Час</source>
        <translation>71. Hour</translation>
    </message>
    <message>
        <source>72. Минута</source>
        <translation>72. Minute</translation>
    </message>
    <message>
        <source>73. Секунда</source>
        <translation>73. Second</translation>
    </message>
    <message>
        <source>80. Килобайт</source>
        <translation>80. Kilobyte</translation>
    </message>
    <message>
        <source>81. Мегабайт</source>
        <translation>81. Megabyte</translation>
    </message>
    <message>
        <source>82. Гигабайт</source>
        <translation>82. Gigabyte</translation>
    </message>
    <message>
        <source>83. Терабайт</source>
        <translation>83. Terabyte</translation>
    </message>
    <message>
        <source>255. Иное</source>
        <translation>255. Other</translation>
    </message>
    <message>
        <source>Позиция</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>ОСН</source>
        <translation>General</translation>
    </message>
    <message>
        <source>УСНД</source>
        <translation>Simplified income</translation>
    </message>
    <message>
        <source>УСНДМР</source>
        <translation>Simplified income-expense</translation>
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
        <source>Количество</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Сумма 1</source>
        <translation>Sum 1</translation>
    </message>
</context>
</TS>
