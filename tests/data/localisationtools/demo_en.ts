<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English wording of a family, for layering under another language. -->
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Demo</name>
    <message>
        <source>greeting</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>farewell</source>
        <translation>Goodbye</translation>
    </message>
</context>
</TS>
