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
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>Update dialog title</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Checking for Updates</translation>
    </message>
    <message>
        <source>You are up to date</source>
        <translation>You are up to date</translation>
    </message>
    <message>
        <source>Current version is %1</source>
        <translation>Current version is %1</translation>
    </message>
    <message>
        <source>Download last stable version</source>
        <translation>Download last stable version</translation>
    </message>
    <message>
        <source>Error connecting server</source>
        <translation>Error connecting server</translation>
    </message>
    <message>
        <source>Server probable temporaly unavailable</source>
        <translation>The server is probably unavailable for a while</translation>
    </message>
    <message>
        <source>1 update available</source>
        <translation>1 update available</translation>
    </message>
    <message>
        <source>Version %1 for software %2 (%3)</source>
        <translation>Version %1 for software %2 (%3)</translation>
    </message>
    <message>
        <source>Changes details</source>
        <translation>Changes details</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>Downloading..</source>
        <translation>Downloading…</translation>
    </message>
    <message>
        <source>The download of the update failed. Please try again later.</source>
        <translation>The download of the update failed. Please try again later.</translation>
    </message>
    <message>
        <source>Open DMG in finder</source>
        <translation>Show the installer in the file manager</translation>
    </message>
</context>
<context>
    <name>AutoUpdateInstaller</name>
    <message>
        <source>OSX:Up App relauch title</source>
        <translation>Install the update</translation>
    </message>
    <message>
        <source>OSX:Up App relauch desc</source>
        <translation>The downloaded installer will be shown in your file manager and Verdanto will close.
Install the new version from there, then start it again.</translation>
    </message>
</context>
<context>
    <name>ApplicationVersionChecker</name>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
</context>
<context>
    <name>ChangeLogDialog</name>
    <message>
        <source>See change logs</source>
        <translation>See change logs</translation>
    </message>
</context>
<context>
    <name>MainWindowMenuUtils</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Insertion</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Visit official product website</source>
        <translation>Visit official product website</translation>
    </message>
</context>
</TS>
