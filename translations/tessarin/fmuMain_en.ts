<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../../shell/fmuMain.cpp" line="+130"/>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>Res</name>
    <message>
        <location line="-91"/>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ФН сервис</source>
        <translation>FN service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ФН чеки (ФФД 1.05-1.2)</source>
        <translation>FN receipts (FFD 1.05-1.2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Чеки (ФФД 1.0)</source>
        <translation>Receipts (FFD 1.0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печать текста</source>
        <translation>Text printing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Печать графики</source>
        <translation>Graphics printing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Параметры устройства</source>
        <translation>Device parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сервис</source>
        <translation>Service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>БД чеков</source>
        <translation>Receipt database</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Прочее</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>кассовой техники</source>
        <translation>cash register equipment</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Тест драйвера кассовой техники </source>
        <translation>Cash register driver test </translation>
    </message>
    <message>
        <location line="+190"/>
        <source>Версия теста: </source>
        <translation>Test version: </translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Для измения языка необходимо перезапустить приложение</source>
        <translation>Restart the application to change the language</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
</context>
</TS>
