<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::RegisterStart</name>
    <message>
        <source>Профиль &quot;%1&quot; неизвестен (известны: %2).</source>
        <translation>The profile &quot;%1&quot; is unknown (known: %2).</translation>
    </message>
    <message>
        <source>ККТ начата заново с профиля &quot;%1&quot;: сохраненное состояние (%2) не прочитано.</source>
        <translation>The register was started again from the profile &quot;%1&quot;: the saved state (%2) was not read.</translation>
    </message>
    <message>
        <source>Файл состояния ККТ %1 не прочитан: %2.</source>
        <translation>The register&apos;s state file %1 could not be read: %2.</translation>
    </message>
    <message>
        <source>Он сохранен как %1.</source>
        <translation>It was kept as %1.</translation>
    </message>
    <message>
        <source>ККТ начата с профиля &quot;%1&quot;.</source>
        <translation>The register was started from the profile &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Имитатор ККТ: состояние прочитано из %1</source>
        <translation>Simulated register: state read from %1</translation>
    </message>
    <message>
        <source>Имитатор ККТ: начат с профиля &quot;%1&quot;</source>
        <translation>Simulated register: started from the profile &quot;%1&quot;</translation>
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
        <source>Имитатор ККТ: состояние не записано в %1: %2</source>
        <translation>Simulated register: the state was not written to %1: %2</translation>
    </message>
</context>
</TS>
