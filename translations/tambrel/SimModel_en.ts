<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel</name>
    <message>
        <source>Датчик контрольной ленты</source>
        <translation>Journal tape sensor</translation>
    </message>
    <message>
        <source>Оптический датчик контрольной ленты</source>
        <translation>Journal tape optical sensor</translation>
    </message>
    <message>
        <source>Рычаг контрольной ленты</source>
        <translation>Journal tape lever</translation>
    </message>
    <message>
        <source>Датчик чековой ленты</source>
        <translation>Receipt tape sensor</translation>
    </message>
    <message>
        <source>Оптический датчик чековой ленты</source>
        <translation>Receipt tape optical sensor</translation>
    </message>
    <message>
        <source>Рычаг чековой ленты</source>
        <translation>Receipt tape lever</translation>
    </message>
    <message>
        <source>Верхний датчик ПД</source>
        <translation>Upper slip sensor</translation>
    </message>
    <message>
        <source>Нижний датчик ПД</source>
        <translation>Lower slip sensor</translation>
    </message>
    <message>
        <source>Датчик крышки</source>
        <translation>Cover sensor</translation>
    </message>
    <message>
        <source>Датчик переполнения ЭКЛЗ</source>
        <translation>EKLZ overflow sensor</translation>
    </message>
    <message>
        <source>Расчет налогов</source>
        <translation>Tax calculation</translation>
    </message>
    <message>
        <source>Поле расчета налогов</source>
        <translation>Tax calculation field</translation>
    </message>
    <message>
        <source>Денежный ящик как презентер</source>
        <translation>Cash drawer as presenter</translation>
    </message>
    <message>
        <source>Датчик денежного ящика</source>
        <translation>Cash drawer sensor</translation>
    </message>
    <message>
        <source>Датчик бумаги на входе презентера</source>
        <translation>Presenter input paper sensor</translation>
    </message>
    <message>
        <source>Датчик бумаги на выходе презентера</source>
        <translation>Presenter output paper sensor</translation>
    </message>
    <message>
        <source>Презентер</source>
        <translation>Presenter</translation>
    </message>
    <message>
        <source>Команды презентера</source>
        <translation>Presenter commands</translation>
    </message>
    <message>
        <source>Купюроприемник</source>
        <translation>Bill acceptor</translation>
    </message>
    <message>
        <source>Подкладной документ</source>
        <translation>Slip document</translation>
    </message>
    <message>
        <source>Нефискальный документ</source>
        <translation>Non-fiscal document</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>Налоговая клавиатура</source>
        <translation>Tax keyboard</translation>
    </message>
    <message>
        <source>Ширина шрифта 1</source>
        <translation>Font 1 width</translation>
    </message>
    <message>
        <source>Ширина шрифта 2</source>
        <translation>Font 2 width</translation>
    </message>
    <message>
        <source>Обмен байтов в строке графики</source>
        <translation>Byte swap in a graphics line</translation>
    </message>
    <message>
        <source>Первая линия графики</source>
        <translation>First graphics line</translation>
    </message>
    <message>
        <source>CashCore</source>
        <translation>CashCore</translation>
    </message>
    <message>
        <source>Число цифр ИНН</source>
        <translation>INN digits</translation>
    </message>
    <message>
        <source>Число цифр РНМ</source>
        <translation>RNM digits</translation>
    </message>
    <message>
        <source>Вариант исполнения</source>
        <translation>Version variant</translation>
    </message>
    <message>
        <source>Идентификатор модели</source>
        <translation>Model ID</translation>
    </message>
    <message>
        <source>ЭКЛЗ</source>
        <translation>EKLZ</translation>
    </message>
    <message>
        <source>Отрезчик</source>
        <translation>Cutter</translation>
    </message>
    <message>
        <source>Пароль НИ по умолчанию</source>
        <translation>Default tax inspector password</translation>
    </message>
    <message>
        <source>Пароль сист. администратора по умолчанию</source>
        <translation>Default system administrator password</translation>
    </message>
    <message>
        <source>Длинный РНМ</source>
        <translation>Long RNM</translation>
    </message>
    <message>
        <source>Длинный заводской номер</source>
        <translation>Long serial number</translation>
    </message>
    <message>
        <source>Блокировка по паролю НИ</source>
        <translation>Lock by tax inspector password</translation>
    </message>
    <message>
        <source>Ведущие нули ИНН</source>
        <translation>INN leading zeros</translation>
    </message>
    <message>
        <source>Ведущие нули РНМ</source>
        <translation>RNM leading zeros</translation>
    </message>
    <message>
        <source>Альтернативный протокол</source>
        <translation>Alternative protocol</translation>
    </message>
    <message>
        <source>Перенос нефискальных строк</source>
        <translation>Non-fiscal line wrapping</translation>
    </message>
    <message>
        <source>Перенос нефискальных строк со шрифтом</source>
        <translation>Non-fiscal line wrapping with font</translation>
    </message>
    <message>
        <source>Перенос фискальных строк</source>
        <translation>Fiscal line wrapping</translation>
    </message>
    <message>
        <source>Перенос фискальных строк со шрифтом</source>
        <translation>Fiscal line wrapping with font</translation>
    </message>
    <message>
        <source>Старший кассир</source>
        <translation>Senior cashier</translation>
    </message>
    <message>
        <source>Результат последней печати</source>
        <translation>Last print result</translation>
    </message>
    <message>
        <source>Загрузка графики блоками</source>
        <translation>Graphics loading in blocks</translation>
    </message>
    <message>
        <source>Описание ошибок</source>
        <translation>Error descriptions</translation>
    </message>
    <message>
        <source>Максимальная длина команды</source>
        <translation>Maximum command length</translation>
    </message>
    <message>
        <source>Флаги печати графики</source>
        <translation>Graphics print flags</translation>
    </message>
    <message>
        <source>Максимальная ширина линии</source>
        <translation>Maximum line width</translation>
    </message>
    <message>
        <source>СКНО</source>
        <translation>SKNO</translation>
    </message>
    <message>
        <source>ФН</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>Номер таблицы ФН</source>
        <translation>FN table number</translation>
    </message>
    <message>
        <source>Номер таблицы ОФД</source>
        <translation>OFD table number</translation>
    </message>
    <message>
        <source>Номер таблицы встраиваемой техники</source>
        <translation>Embedded equipment table number</translation>
    </message>
</context>
</TS>
