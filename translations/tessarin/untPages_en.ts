<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Res</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Выполняется операция на странице &quot;%1&quot;: дождитесь её окончания или прервите её</source>
        <translation>An operation is running on the page &quot;%1&quot;: wait for it to end or stop it</translation>
    </message>
    <message>
        <source>Работа на странице &quot;%1&quot; остановлена: страница закрыта</source>
        <translation>The work on the page &quot;%1&quot; was stopped: the page was closed</translation>
    </message>
    <message>
        <source>Работа на странице &quot;%1&quot; прервана пользователем</source>
        <translation>The work on the page &quot;%1&quot; was stopped by the user</translation>
    </message>
    <message>
        <source>(%1) %2; работа на странице &quot;%3&quot; прервана пользователем</source>
        <translation>(%1) %2; the work on the page &quot;%3&quot; was stopped by the user</translation>
    </message>
</context>
<context>
    <name>tessarin::TPage</name>
    <message>
        <source>Страница %1 не входит в список страниц</source>
        <translation>Page %1 is not in the page list</translation>
    </message>
</context>
</TS>
