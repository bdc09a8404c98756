<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmPrintText</name>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Чековая лента</source>
        <translation>Receipt tape</translation>
    </message>
    <message>
        <source>Контрольная лента</source>
        <translation>Journal tape</translation>
    </message>
    <message>
        <source>ПД</source>
        <translation>Slip</translation>
    </message>
    <message>
        <source>Переносить строки</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>Отложенная печать</source>
        <translation>Delayed printing</translation>
    </message>
    <message>
        <source>Слип-чек</source>
        <translation>Slip receipt</translation>
    </message>
    <message>
        <source>Строка для печати</source>
        <translation>String for printing</translation>
    </message>
    <message>
        <source>Печать строки</source>
        <translation>Print line</translation>
    </message>
    <message>
        <source>Жирная строка</source>
        <translation>Bold line</translation>
    </message>
    <message>
        <source>Строка шрифтом</source>
        <translation>Line in font</translation>
    </message>
    <message>
        <source>Печать строки c переносом</source>
        <translation>Print line with wrapping</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Открыть нефискальный документ</source>
        <translation>Open non-fiscal document</translation>
    </message>
    <message>
        <source>Закрыть нефискальный документ</source>
        <translation>Close non-fiscal document</translation>
    </message>
    <message>
        <source>Открыть файл</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Строка:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Текст:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Количество строк:</source>
        <translation>Line count:</translation>
    </message>
    <message>
        <source>Мой дядя самых честных правил,</source>
        <translation>My uncle, man of honest principles,</translation>
    </message>
    <message>
        <source>Когда не в шутку занемог,</source>
        <translation>When he fell seriously ill,</translation>
    </message>
    <message>
        <source>Он уважать себя заставил</source>
        <translation>Made everyone respect him</translation>
    </message>
    <message>
        <source>И лучше выдумать не мог.</source>
        <translation>And could think of nothing better.</translation>
    </message>
    <message>
        <source>Его пример другим наука;</source>
        <translation>His example is a lesson to others;</translation>
    </message>
    <message>
        <source>Но, боже мой, какая скука</source>
        <translation>But, my God, how dull it is</translation>
    </message>
    <message>
        <source>С больным сидеть и день и ночь,</source>
        <translation>To sit with the sick man day and night,</translation>
    </message>
    <message>
        <source>Не отходя ни шагу прочь!</source>
        <translation>Not stepping a single pace away!</translation>
    </message>
    <message>
        <source>Какое низкое коварство</source>
        <translation>What low deceit it is</translation>
    </message>
    <message>
        <source>Полуживого забавлять,</source>
        <translation>To amuse the half-alive,</translation>
    </message>
    <message>
        <source>Ему подушки поправлять,</source>
        <translation>To straighten his pillows,</translation>
    </message>
    <message>
        <source>Печально подносить лекарство,</source>
        <translation>To bring his medicine with a sad face,</translation>
    </message>
    <message>
        <source>Вздыхать и думать про себя:</source>
        <translation>To sigh and think to oneself:</translation>
    </message>
    <message>
        <source>Когда же черт возьмет тебя!</source>
        <translation>When will the devil take you!</translation>
    </message>
    <message>
        <source>Текстовые файлы (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
</TS>
