<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmFont</name>
    <message>
        <source>Шрифты</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Параметры шрифта</source>
        <translation>Font parameters</translation>
    </message>
    <message>
        <source>Параметры шрифтов</source>
        <translation>All font parameters</translation>
    </message>
    <message>
        <source>Пробная печать</source>
        <translation>Test print</translation>
    </message>
    <message>
        <source>Загрузить шрифт...*</source>
        <translation>Load font...*</translation>
    </message>
    <message>
        <source>Загрузить мелкий шрифт</source>
        <translation>Load small font</translation>
    </message>
    <message>
        <source>Прочитать хэш шрифта</source>
        <translation>Read font hash</translation>
    </message>
    <message>
        <source>Сбросить шрифт</source>
        <translation>Reset font</translation>
    </message>
    <message>
        <source>* Пользовательский шрифт имеет номер 9</source>
        <translation>* The user font has number 9</translation>
    </message>
    <message>
        <source>Номер шрифта:</source>
        <translation>Font number:</translation>
    </message>
    <message>
        <source>Ширина печати в точках</source>
        <translation>Print width, dots</translation>
    </message>
    <message>
        <source>Ширина символа в точках</source>
        <translation>Character width, dots</translation>
    </message>
    <message>
        <source>Высота символа в точках</source>
        <translation>Character height, dots</translation>
    </message>
    <message>
        <source>Количество шрифтов</source>
        <translation>Number of fonts</translation>
    </message>
    <message>
        <source>Символов в строке</source>
        <translation>Characters per line</translation>
    </message>
    <message>
        <source>Номер шрифта</source>
        <translation>Font number</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Загрузка шрифта...</source>
        <translation>Loading the font...</translation>
    </message>
    <message>
        <source>Ошибка загрузки шрифта</source>
        <translation>Font loading failed</translation>
    </message>
    <message>
        <source>Шрифт загружен</source>
        <translation>Font loaded</translation>
    </message>
    <message>
        <source>Загрузить шрифт</source>
        <translation>Load font</translation>
    </message>
    <message>
        <source>Файлы шрифтов (*.spf)</source>
        <translation>Font files (*.spf)</translation>
    </message>
</context>
</TS>
