<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmNonClearableSumm</name>
    <message>
        <source>Необнуляемые суммы</source>
        <translation>Non-clearable sums</translation>
    </message>
    <message>
        <source>Приход</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Возврат прихода</source>
        <translation>Sale return</translation>
    </message>
    <message>
        <source>Расход</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Возврат расхода</source>
        <translation>Purchase return</translation>
    </message>
    <message>
        <source>Коррекция</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм</source>
        <translation>Non-clearable sums request</translation>
    </message>
    <message>
        <source>Запрос необнуляемых сумм (расш.)</source>
        <translation>Non-clearable sums request (ext.)</translation>
    </message>
    <message>
        <source>Запрос всех необн. сумм (расш.)</source>
        <translation>All non-clearable sums request (ext.)</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>прихода</source>
        <translation>of sale</translation>
    </message>
    <message>
        <source>возврата прихода</source>
        <translation>of sale return</translation>
    </message>
    <message>
        <source>расхода</source>
        <translation>of purchase</translation>
    </message>
    <message>
        <source>возврата расхода</source>
        <translation>of purchase return</translation>
    </message>
    <message>
        <source>коррекции</source>
        <translation>of correction</translation>
    </message>
    <message>
        <source>Необн. суммы</source>
        <translation>Non-clearable sums</translation>
    </message>
    <message>
        <source>Коррекция прихода</source>
        <translation>Sale correction</translation>
    </message>
    <message>
        <source>Коррекция возврата прихода</source>
        <translation>Sale return correction</translation>
    </message>
    <message>
        <source>Коррекция расхода</source>
        <translation>Purchase correction</translation>
    </message>
    <message>
        <source>Коррекция возврата расхода</source>
        <translation>Purchase return correction</translation>
    </message>
</context>
</TS>
