<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::QuorinProperties</name>
    <message>
        <source>Начата с профиля &quot;%1&quot;.</source>
        <translation>Started from the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Состояние прочитано из файла.</source>
        <translation>State read from the file.</translation>
    </message>
    <message>
        <source>Состояние не сохраняется.</source>
        <translation>The state is not kept.</translation>
    </message>
    <message>
        <source>Состояние хранится в %1</source>
        <translation>The state is kept in %1</translation>
    </message>
    <message>
        <source>Начать с профиля</source>
        <translation>Start from the profile</translation>
    </message>
    <message>
        <source>Имитатор ККТ:</source>
        <translation>Simulated register:</translation>
    </message>
    <message>
        <source>Имитатор ККТ</source>
        <translation>Simulated register</translation>
    </message>
    <message>
        <source>Начать ККТ заново с профиля &quot;%1&quot;? Ее документы и настройки будут потеряны.</source>
        <translation>Start the register again from the profile &quot;%1&quot;? Its documents and settings will be lost.</translation>
    </message>
</context>
</TS>
