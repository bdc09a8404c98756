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
        <source>Текстовые файлы (*.txt);;Все файлы (*.*)</source>
        <translation>Text files (*.txt);;All files (*.*)</translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2</source>
        <translation>Could not write file &quot;%1&quot;: %2</translation>
    </message>
</context>
</TS>
