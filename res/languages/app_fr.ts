<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LocalisationTools</name>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>AppLanguageInitializerDialog</name>
    <message>
        <source>Title language setup %1</source>
        <translation>Langue de %1</translation>
    </message>
    <message>
        <source>Description change gui language</source>
        <translation>Choisissez la langue de l’interface. Vous pourrez la changer plus tard dans les préférences.</translation>
    </message>
</context>
</TS>
