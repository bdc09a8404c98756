<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tessarin::TfmCashDrawer</name>
    <message>
        <source>Денежный ящик</source>
        <translation>Cash drawer</translation>
    </message>
    <message>
        <source>Открыть денежный ящик</source>
        <translation>Open cash drawer</translation>
    </message>
    <message>
        <source>Номер денежного ящика:</source>
        <translation>Cash drawer number:</translation>
    </message>
</context>
</TS>
