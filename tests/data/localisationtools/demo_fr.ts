<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- French translates only one of the two texts: the other comes from the English file. -->
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Demo</name>
    <message>
        <source>greeting</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>farewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
