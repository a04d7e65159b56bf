<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Paths</name>
    <message id="a&amp;b">
        <location filename="R&amp;D/&lt;draft&gt;/main.cpp" line="3"/>
        <source>Markup in paths</source>
        <translation>Balisage dans les chemins</translation>
    </message>
</context>
</TS>
