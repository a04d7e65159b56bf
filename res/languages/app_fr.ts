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
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search placeholder</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>InputValidatorUtils</name>
    <message>
        <source>Title messagebox Input validation error</source>
        <translation>Valeur invalide</translation>
    </message>
    <message>
        <source>Title messagebox confirm action</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>This value don&apos;t be empty !</source>
        <translation>Cette valeur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Do you want to remove this element ?</source>
        <translation>Voulez-vous supprimer cet élément ?</translation>
    </message>
    <message>
        <source>Do you want to remove element &apos;%1&apos; ?</source>
        <translation>Voulez-vous supprimer l&apos;élément « %1 » ?</translation>
    </message>
    <message>
        <source>Do you want to save modifications ?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; already exists !</source>
        <translation>La valeur « %1 » existe déjà !</translation>
    </message>
</context>
</TS>
