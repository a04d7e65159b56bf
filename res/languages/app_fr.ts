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
    <name>ApplicationLanguageWidget</name>
    <message>
        <source>Application language</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Default system language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>label_warning_restart_after_change</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>AppUpdateSettingsWidget</name>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Télécharger les mises à jour automatiquement</translation>
    </message>
</context>
<context>
    <name>AboutAppSettingSheet</name>
    <message>
        <source>Application settings file</source>
        <translation>Fichier des réglages de l&apos;application</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Thanks</source>
        <translation>Remerciements</translation>
    </message>
</context>
<context>
    <name>TrApiSettingsWidget_Deepl</name>
    <message>
        <source>Deepl description</source>
        <translation>Verdanto traduit vos fichiers avec l’API DeepL. Créez un compte développeur sur le site de DeepL (gratuit ou PRO), puis saisissez ci-dessous sa clé d’authentification avec le type de clé correspondant.</translation>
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
