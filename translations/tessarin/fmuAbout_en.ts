<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Тест драйвера кассовой техники</source>
        <translation>Cash register driver test</translation>
    </message>
    <message>
        <source>Версия драйвера:</source>
        <translation>Driver version:</translation>
    </message>
    <message>
        <source>Версия теста драйвера:</source>
        <translation>Driver test version:</translation>
    </message>
    <message>
        <source>Web-сайт: </source>
        <translation>Web site: </translation>
    </message>
    <message>
        <source>ККТ:</source>
        <translation>Register:</translation>
    </message>
    <message>
        <source>имитатор ККТ: настоящая ККТ не подключается, печать и обмен с ОФД имитируются</source>
        <translation>simulated register: no real register is connected; printing and the OFD exchange are simulated</translation>
    </message>
</context>
</TS>
