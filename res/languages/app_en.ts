<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>LocalisationTools</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Unselect All</translation>
    </message>
</context>
<context>
    <name>AppLanguageInitializerDialog</name>
    <message>
        <source>Title language setup %1</source>
        <translation>Language of %1</translation>
    </message>
    <message>
        <source>Description change gui language</source>
        <translation>Choose the language of the user interface. You can change it later in the preferences.</translation>
    </message>
</context>
<context>
    <name>ApplicationLanguageWidget</name>
    <message>
        <source>label_warning_restart_after_change</source>
        <translation>The new language is used from the next start of the application.</translation>
    </message>
</context>
<context>
    <name>TrApiSettingsWidget_Deepl</name>
    <message>
        <source>Deepl description</source>
        <translation>Verdanto translates your files through the DeepL API. Create a developer account on the DeepL site (free or PRO), then enter its authentication key below with the matching key type.</translation>
    </message>
</context>
<context>
    <name>SearchLineEdit</name>
    <message>
        <source>Search placeholder</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>InputValidatorUtils</name>
    <message>
        <source>Title messagebox Input validation error</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Title messagebox confirm action</source>
        <translation>Confirmation</translation>
    </message>
</context>
</TS>
