<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>J4RegParams</name>
    <message>
        <source>значение не указано</source>
        <translation>no value given</translation>
    </message>
    <message>
        <source>ИНН состоит из 10 или 12 цифр, последние из них контрольные: %1 не ИНН</source>
        <translation>an INN is 10 or 12 digits, the last of them check digits: %1 is no INN</translation>
    </message>
    <message>
        <source>рег. номер ККТ состоит из 16 цифр: %1 не рег. номер</source>
        <translation>a registration number is 16 digits: %1 is no registration number</translation>
    </message>
    <message>
        <source>длина %1, а поле ККТ вмещает не более %2</source>
        <translation>the length is %1, and the register&apos;s field holds no more than %2</translation>
    </message>
</context>
</TS>
