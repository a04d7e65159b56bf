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
    <name>TrApiSettingsWidget_Deepl</name>
    <message>
        <source>Deepl description</source>
        <translation>Verdanto traduit vos fichiers avec l’API DeepL. Créez un compte développeur sur le site de DeepL (gratuit ou PRO), puis saisissez ci-dessous sa clé d’authentification avec le type de clé correspondant.</translation>
    </message>
</context>
</TS>
