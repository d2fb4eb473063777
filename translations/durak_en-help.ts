<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>durak::HelpWindow</name>
    <message>
        <source>durak.hlp</source>
        <extracomment>The help text&apos;s file: this language&apos;s translation of durak.hlp, lying beside it (durak_en.hlp).</extracomment>
        <translation>durak_en.hlp</translation>
    </message>
    <message>
        <source>Дурак — помощь</source>
        <translation>Durak — help</translation>
    </message>
</context>
</TS>
