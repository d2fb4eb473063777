<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Words</name>
    <message>
        <source>Дурак 2000</source>
        <translation>Durak 2000</translation>
    </message>
</context>
</TS>
