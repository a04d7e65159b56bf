<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Main</name>
    <message>
        <location filename="main.cpp" line="+2147483647"/>
        <source>Last line</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <location line="+2147483647"/>
        <source>Past the last line</source>
        <translation>Hinter der letzten Zeile</translation>
    </message>
</context>
</TS>
