<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tambrel::Profiles</name>
    <message>
        <source>Новая ККТ (заводской номер не введен, ФН готов к регистрации)</source>
        <translation>New register (no serial number yet, storage ready for registration)</translation>
    </message>
    <message>
        <source>Зарегистрированная ККТ (смены, чеки, документы)</source>
        <translation>Registered register (sessions, receipts, documents)</translation>
    </message>
    <message>
        <source>Фискальный режим ФН закрыт</source>
        <translation>Storage&apos;s fiscal mode closed</translation>
    </message>
    <message>
        <source>Новый ФН установлен после закрытого</source>
        <translation>New storage installed after the closed one</translation>
    </message>
</context>
</TS>
