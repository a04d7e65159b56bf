<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutAppSettingSheet</name>
    <message>
        <source>Application settings file</source>
        <translation>Application settings file</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AboutTarvelloSheet</name>
    <message>
        <source>Settings file</source>
        <translation>Settings file</translation>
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
    <name>AppSettings</name>
    <message>
        <source>The API key of the translation service could not be saved in the system&apos;s credential store (%1). It is kept for this session only: enter it again after the next start.</source>
        <translation>The API key of the translation service could not be saved in the system&apos;s credential store (%1). It is kept for this session only: enter it again after the next start.</translation>
    </message>
    <message>
        <source>The API key of the translation service could not be read from the system&apos;s credential store (%1). Enter it again in the preferences.</source>
        <translation>The API key of the translation service could not be read from the system&apos;s credential store (%1). Enter it again in the preferences.</translation>
    </message>
</context>
<context>
    <name>AppUpdateSettingsWidget</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Download updates automatically</translation>
    </message>
</context>
<context>
    <name>ApplicationLanguageWidget</name>
    <message>
        <source>label_warning_restart_after_change</source>
        <translation>The new language is used from the next start of the application.</translation>
    </message>
    <message>
        <source>Application language</source>
        <translation>Application language</translation>
    </message>
    <message>
        <source>Default system language</source>
        <translation>Default system language</translation>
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
    <name>AutoTranslationSettingsSheet</name>
    <message>
        <source>Reference language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>Choose reference language</source>
        <translation>Choose reference language</translation>
    </message>
    <message>
        <source>Translation service</source>
        <translation>Translation service</translation>
    </message>
    <message>
        <source>No default ref lang</source>
        <translation>No default ref lang</translation>
    </message>
    <message>
        <source>You API key is not filled correctly !</source>
        <translation>You API key is not filled correctly !</translation>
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
    <name>ButtonCentralAddItemView</name>
    <message>
        <source>Add new item</source>
        <translation>Add new item</translation>
    </message>
</context>
<context>
    <name>ButtonMoveableIconSelector</name>
    <message>
        <source>Drag/drop here items to select</source>
        <translation>Drag/drop here items to select</translation>
    </message>
</context>
<context>
    <name>CelvarMainToolbar</name>
    <message>
        <source>Open projects dialog</source>
        <translation>Open projects dialog</translation>
    </message>
    <message>
        <source>My projects</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>Refresh UI</source>
        <translation>Refresh UI</translation>
    </message>
    <message>
        <source>Translation API settings</source>
        <translation>Translation API settings</translation>
    </message>
    <message>
        <source>No lang target to reset !</source>
        <translation>No lang target to reset !</translation>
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
    <name>ColorCtrlFrame</name>
    <message>
        <source>Grab a color, you can validate selected color by pree space key</source>
        <translation>Grab a color, you can validate selected color by pree space key</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Custom colors</translation>
    </message>
</context>
<context>
    <name>ColorPickerButton</name>
    <message>
        <source>Select color-tooltip</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>CountryChooserDialog</name>
    <message>
        <source>Choose a country</source>
        <translation>Choose a country</translation>
    </message>
    <message>
        <source>See all countries</source>
        <translation>See all countries</translation>
    </message>
</context>
<context>
    <name>CountryListWidget</name>
    <message>
        <source>ISO code</source>
        <translation>ISO code</translation>
    </message>
    <message>
        <source>Mondial region</source>
        <translation>Mondial region</translation>
    </message>
</context>
<context>
    <name>CredentialStore</name>
    <message>
        <source>The credential store did not answer in time.</source>
        <translation>The credential store did not answer in time.</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Thanks</source>
        <translation>Thanks</translation>
    </message>
</context>
<context>
    <name>CurrencyChooserDialog</name>
    <message>
        <source>Choose a currency</source>
        <translation>Choose a currency</translation>
    </message>
    <message>
        <source>See all currencies</source>
        <translation>See all currencies</translation>
    </message>
</context>
<context>
    <name>CurrencyListWidget</name>
    <message>
        <source>Currency Name</source>
        <translation>Currency Name</translation>
    </message>
    <message>
        <source>Currency ISO</source>
        <translation>Currency ISO</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>Currency Symbol</translation>
    </message>
</context>
<context>
    <name>CustomPaletteEntryWidget</name>
    <message>
        <source>Drag color a this custom color</source>
        <translation>Drag color a this custom color</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Custom palette</source>
        <translation>Custom palette</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <source>Information Console</source>
        <translation>Information Console</translation>
    </message>
    <message>
        <source>Display Errors Messages</source>
        <translation>Display Errors Messages</translation>
    </message>
    <message>
        <source>Display Support Messages</source>
        <translation>Display Support Messages</translation>
    </message>
    <message>
        <source>Display Detailed Support Messages</source>
        <translation>Display Detailed Support Messages</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>EditProjectNameDialog</name>
    <message>
        <source>Type new name project</source>
        <translation>Type new name project</translation>
    </message>
    <message>
        <source>Project name edition</source>
        <translation>Project name edition</translation>
    </message>
    <message>
        <source>A project name cannot contain &quot;/&quot; or &quot;..&quot; : %1</source>
        <translation>A project name cannot contain &quot;/&quot; or &quot;..&quot; : %1</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>Cannot open (WriteOnly) %1</source>
        <translation>Cannot open (WriteOnly) %1</translation>
    </message>
    <message>
        <source>Cannot write datas (WriteOnly) in %1</source>
        <translation>Cannot write datas (WriteOnly) in %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Folder is not valid ! (empty)</source>
        <translation>Folder is not valid ! (empty)</translation>
    </message>
    <message>
        <source>Cant write in %1 error=%2</source>
        <translation>Cant write in %1 error=%2</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Your working folder %1 seem not accessible en write, change it or consult %2</source>
        <translation>Your working folder %1 seem not accessible en write, change it or consult %2</translation>
    </message>
</context>
<context>
    <name>IconUIEntryInputFilesWidget</name>
    <message>
        <source>Please fill input files !</source>
        <translation>Please fill input files !</translation>
    </message>
    <message>
        <source>Error settings please check !</source>
        <translation>Error settings please check !</translation>
    </message>
    <message>
        <source>%1 input files</source>
        <translation>%1 input files</translation>
    </message>
    <message>
        <source>%1 input folders</source>
        <translation>%1 input folders</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 characters</translation>
    </message>
</context>
<context>
    <name>IconUIEntryLanguagesWidget</name>
    <message>
        <source>%1 translated langages</source>
        <translation>%1 translated langages</translation>
    </message>
    <message>
        <source>from language %1</source>
        <translation>from language %1</translation>
    </message>
</context>
<context>
    <name>InputAbstractEntryData</name>
    <message>
        <source>Target %1 is its own source file, it is not written (language %2) !</source>
        <translation>Target %1 is its own source file, it is not written (language %2) !</translation>
    </message>
    <message>
        <source>Language code &apos;%1&apos; cannot be part of a file path, its targets are not written !</source>
        <translation>Language code &apos;%1&apos; cannot be part of a file path, its targets are not written !</translation>
    </message>
</context>
<context>
    <name>InputFileItemDialog</name>
    <message>
        <source>Input file settings title</source>
        <translation>Input file</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Source File</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>Output filename pattern</source>
        <translation>Output filename pattern</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Output type</translation>
    </message>
    <message>
        <source>OUTPUT_SAME_FOLDER</source>
        <translation>Next to the source file</translation>
    </message>
    <message>
        <source>OUTPUT_CUSTOM_GLOBAL_FOLDER</source>
        <translation>In the project&apos;s output folder</translation>
    </message>
</context>
<context>
    <name>InputFilesProjectSheet</name>
    <message>
        <source>Input files</source>
        <translation>Input files</translation>
    </message>
    <message>
        <source>Input files description</source>
        <translation>The translation files and folders of the project. Add them with the + button or drop them here from the file manager.</translation>
    </message>
    <message>
        <source>Choose a customized folder</source>
        <translation>Choose a customized folder</translation>
    </message>
    <message>
        <source>customized folder description  pattern=%1</source>
        <translation>Where the entries set to the project&apos;s output folder write their translations. The path must contain %1; a relative path starts from the project file&apos;s folder.</translation>
    </message>
</context>
<context>
    <name>InputFilesTableWidget</name>
    <message>
        <source>Reference file(s)</source>
        <translation>Reference file(s)</translation>
    </message>
    <message>
        <source>Translation target</source>
        <translation>Translation target</translation>
    </message>
</context>
<context>
    <name>InputFolderEntryData</name>
    <message>
        <source>Please check the output folder (empty) of %1</source>
        <translation>Please check the output folder (empty) of %1</translation>
    </message>
</context>
<context>
    <name>InputFolderItemDialog</name>
    <message>
        <source>Item folder input title</source>
        <translation>Input folder</translation>
    </message>
    <message>
        <source>Description folder input</source>
        <translation>Every translation file below this folder is translated.</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>OUTPUT_CUSTOM_FOLDER</source>
        <translation>In a folder of its own</translation>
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
    <message>
        <source>This value don&apos;t be empty !</source>
        <translation>This value don&apos;t be empty !</translation>
    </message>
    <message>
        <source>Can&apos;t use value &apos;%1&apos; !</source>
        <translation>Can&apos;t use value &apos;%1&apos; !</translation>
    </message>
    <message>
        <source>length have to be between %1 and %2</source>
        <translation>length have to be between %1 and %2</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; haven&apos;t been changed&apos;!</source>
        <translation>The value &apos;%1&apos; haven&apos;t been changed&apos;!</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; already exists !</source>
        <translation>The value &apos;%1&apos; already exists !</translation>
    </message>
    <message>
        <source>Do you want to save modifications ?</source>
        <translation>Do you want to save modifications ?</translation>
    </message>
    <message>
        <source>Do you want to remove this element ?</source>
        <translation>Do you want to remove this element ?</translation>
    </message>
    <message>
        <source>Do you want to remove element &apos;%1&apos; ?</source>
        <translation>Do you want to remove element &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Type a valid email</source>
        <translation>Type a valid email</translation>
    </message>
</context>
<context>
    <name>LangChooserDialog</name>
    <message>
        <source>Choose a language</source>
        <translation>Choose a language</translation>
    </message>
    <message>
        <source>See all langs</source>
        <translation>See all langs</translation>
    </message>
</context>
<context>
    <name>LangItemDialog</name>
    <message>
        <source>Activate translation language</source>
        <translation>Activate translation language</translation>
    </message>
</context>
<context>
    <name>LangListWidget</name>
    <message>
        <source>Country Name</source>
        <translation>Country Name</translation>
    </message>
    <message>
        <source>Full Language Name</source>
        <translation>Full Language Name</translation>
    </message>
    <message>
        <source>ISO code</source>
        <translation>ISO code</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Language Name</translation>
    </message>
</context>
<context>
    <name>LineEdit</name>
    <message>
        <source>QLineEdit validator : Wrong input!</source>
        <translation>QLineEdit validator : Wrong input!</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <source>%1 (damaged file)</source>
        <translation>%1 (damaged file)</translation>
    </message>
</context>
<context>
    <name>ListWidgetRemovableItem</name>
    <message>
        <source>Confirm remove recent tr projet %1 entry ?</source>
        <translation>Confirm remove recent tr projet %1 entry ?</translation>
    </message>
    <message>
        <source>The file %1 already exists !</source>
        <translation>The file %1 already exists !</translation>
    </message>
    <message>
        <source>The project %1 could not be renamed : %2</source>
        <translation>The project %1 could not be renamed : %2</translation>
    </message>
</context>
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
    <name>MainMenuBar</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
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
<context>
    <name>MondialZoneDefinition</name>
    <message>
        <source>Africa</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asia</translation>
    </message>
    <message>
        <source>Europa ue</source>
        <translation>Europa ue</translation>
    </message>
    <message>
        <source>Europa no ue</source>
        <translation>Europa no ue</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>North America</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>Central America</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>South America</translation>
    </message>
</context>
<context>
    <name>MoveableIconView</name>
    <message>
        <source>Are you sure you want to remove these items ?</source>
        <translation>Are you sure you want to remove these items ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>Are you sure you want to remove this item ?</translation>
    </message>
</context>
<context>
    <name>MultiLangTableWidget</name>
    <message>
        <source>Enabled selected languages</source>
        <translation>Enable selected languages</translation>
    </message>
    <message>
        <source>Disable selected languages</source>
        <translation>Disable selected languages</translation>
    </message>
</context>
<context>
    <name>MyAppPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Global app settings</source>
        <translation>Global app settings</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Information about your software</source>
        <translation>Information about your software</translation>
    </message>
    <message>
        <source>Change logs</source>
        <translation>Change logs</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Workspace folder</source>
        <translation>Workspace folder</translation>
    </message>
    <message>
        <source>Configure Workspace folder</source>
        <translation>Configure Workspace folder</translation>
    </message>
    <message>
        <source>Translation API settings</source>
        <translation>Translation API settings</translation>
    </message>
    <message>
        <source>Configure API</source>
        <translation>Configure API</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>Config file name</source>
        <translation>Config file name</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Reference language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>Choose a config tr template to start</source>
        <translation>Choose a config tr template to start</translation>
    </message>
    <message>
        <source>New project creation</source>
        <translation>New project creation</translation>
    </message>
    <message>
        <source>The folder %1 already exists !</source>
        <translation>The folder %1 already exists !</translation>
    </message>
</context>
<context>
    <name>OutputLanguagesProjectSheet</name>
    <message>
        <source>Reference language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>Reference language description</source>
        <translation>The language of the source files.</translation>
    </message>
    <message>
        <source>advanced properties</source>
        <translation>advanced properties</translation>
    </message>
    <message>
        <source>Output languages</source>
        <translation>Output languages</translation>
    </message>
    <message>
        <source>Output languages description</source>
        <translation>The languages the files are translated into. Right-click to enable or disable the selected languages.</translation>
    </message>
</context>
<context>
    <name>PanelTranslationsInfosWidget</name>
    <message>
        <source>%1 characters env %2 words</source>
        <translation>%1 characters env %2 words</translation>
    </message>
    <message>
        <source>%1 message(s) not translated, the next run sends them again: %2</source>
        <translation>%1 message(s) not translated, the next run sends them again: %2</translation>
    </message>
    <message>
        <source>%1 file(s) could not be written: %2</source>
        <translation>%1 file(s) could not be written: %2</translation>
    </message>
    <message>
        <source>%1 file(s) could not be read: %2</source>
        <translation>%1 file(s) could not be read: %2</translation>
    </message>
    <message>
        <source>Translation cancelled: %1 message(s) translated.</source>
        <translation>Translation cancelled: %1 message(s) translated.</translation>
    </message>
    <message>
        <source>%1 message(s) translated.</source>
        <translation>%1 message(s) translated.</translation>
    </message>
    <message>
        <source>New translation no existing synchronized one !</source>
        <translation>New translation no existing synchronized one !</translation>
    </message>
    <message>
        <source>Translation done</source>
        <translation>Translation done</translation>
    </message>
    <message>
        <source>Pending : %1 characters</source>
        <translation>Pending : %1 characters</translation>
    </message>
    <message>
        <source>Estimation cost</source>
        <translation>Estimation cost</translation>
    </message>
    <message>
        <source>The project could not be checked: %1</source>
        <translation>The project could not be checked: %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>ProjectConfigBase</name>
    <message>
        <source>Unammed tr project</source>
        <translation>Unammed tr project</translation>
    </message>
</context>
<context>
    <name>ProjectConfigFactory</name>
    <message>
        <source>Unknown project type &apos;%1&apos; !</source>
        <translation>Unknown project type &apos;%1&apos; !</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_GenericWebsite</name>
    <message>
        <source>Website and Web Application</source>
        <translation>Website and Web Application</translation>
    </message>
    <message>
        <source>My Website project</source>
        <translation>My Website project</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_Qt</name>
    <message>
        <source>My Qt project</source>
        <translation>My Qt project</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_SphinxDoc</name>
    <message>
        <source>My Sphinx project</source>
        <translation>My Sphinx project</translation>
    </message>
</context>
<context>
    <name>ProjectFileLocker</name>
    <message>
        <source>Project %1 already opened !</source>
        <translation>Project %1 already opened !</translation>
    </message>
    <message>
        <source>The lock file could not be created, for lack of permissions in the parent directory.</source>
        <translation>The lock file could not be created, for lack of permissions in the parent directory.</translation>
    </message>
    <message>
        <source>Another error happened, for instance a full partition prevented writing out the lock file</source>
        <translation>Another error happened, for instance a full partition prevented writing out the lock file</translation>
    </message>
    <message>
        <source>Lock failed on &apos;%1&apos; : error=%2  folder=%3 machinehost=%4</source>
        <translation>Lock failed on &apos;%1&apos; : error=%2  folder=%3 machinehost=%4</translation>
    </message>
</context>
<context>
    <name>ProjectInitWorkerDialog</name>
    <message>
        <source>Project loading</source>
        <translation>Project loading</translation>
    </message>
</context>
<context>
    <name>ProjectManagerDialog</name>
    <message>
        <source>Create new tr config</source>
        <translation>Create new tr config</translation>
    </message>
    <message>
        <source>Open tr config</source>
        <translation>Open tr config</translation>
    </message>
    <message>
        <source>tooltip import tr config</source>
        <translation>Open a project file from any folder</translation>
    </message>
    <message>
        <source>Remove project shortcut</source>
        <translation>Remove project shortcut</translation>
    </message>
    <message>
        <source>Edit project name</source>
        <translation>Edit project name</translation>
    </message>
    <message>
        <source>Export translation config</source>
        <translation>Export translation config</translation>
    </message>
    <message>
        <source>translation Config </source>
        <translation>translation Config </translation>
    </message>
    <message>
        <source>Choose a folder to copy config file</source>
        <translation>Choose a folder to copy config file</translation>
    </message>
    <message>
        <source>The last opened project %1 no longer exists.</source>
        <translation>The last opened project %1 no longer exists.</translation>
    </message>
    <message>
        <source>The project file %1 no longer exists.</source>
        <translation>The project file %1 no longer exists.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project.</source>
        <translation>The file %1 cannot be read as a project.</translation>
    </message>
    <message>
        <source>The project %1 could not be loaded.</source>
        <translation>The project %1 could not be loaded.</translation>
    </message>
    <message>
        <source>The file %1 already exists !</source>
        <translation>The file %1 already exists !</translation>
    </message>
    <message>
        <source>The project could not be copied to %1 : %2</source>
        <translation>The project could not be copied to %1 : %2</translation>
    </message>
</context>
<context>
    <name>ProjectProxyGlobal</name>
    <message>
        <source>The project %1 could not be saved: %2
It stays open with its changes.</source>
        <translation>The project %1 could not be saved: %2
It stays open with its changes.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>QtHttp</name>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>The answer is larger than %1 bytes</translation>
    </message>
    <message>
        <source>Time-out: the server sent nothing for %1 ms</source>
        <translation>Time-out: the server sent nothing for %1 ms</translation>
    </message>
    <message>
        <source>The server redirected the request (HTTP %1) to &apos;%2&apos;; redirects are not followed</source>
        <translation>The server redirected the request (HTTP %1) to &apos;%2&apos;; redirects are not followed</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <translation>Interrupted by user</translation>
    </message>
</context>
<context>
    <name>RefLangDialog</name>
    <message>
        <source>label LangIsoTitle</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>label Lang file motif</source>
        <translation>File code</translation>
    </message>
    <message>
        <source>Description Lang file motif</source>
        <translation>The code written into file names in place of {{lang}}. Left empty, the ISO code is used.</translation>
    </message>
</context>
<context>
    <name>ResetTranslationsDialog</name>
    <message>
        <source>Reset translations</source>
        <translation>Reset translations</translation>
    </message>
    <message>
        <source>Reset selected translations</source>
        <translation>Reset selected translations</translation>
    </message>
    <message>
        <source>Select all languages</source>
        <translation>Select all languages</translation>
    </message>
    <message>
        <source>Are you sur you want to continu ? All translation will be removed !</source>
        <translation>Are you sur you want to continu ? All translation will be removed !</translation>
    </message>
    <message>
        <source>These files could not be removed :</source>
        <translation>These files could not be removed :</translation>
    </message>
</context>
<context>
    <name>SContext</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>A document type declaration with an internal subset is refused.</source>
        <translation>A document type declaration with an internal subset is refused.</translation>
    </message>
    <message>
        <source>The entity &apos;%1&apos; is refused.</source>
        <translation>The entity &apos;%1&apos; is refused.</translation>
    </message>
    <message>
        <source>Elements nested deeper than %1.</source>
        <translation>Elements nested deeper than %1.</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>the document could not be written</source>
        <translation>the document could not be written</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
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
    <name>Serializable</name>
    <message>
        <source>Error during creation file ! %1</source>
        <translation>Error during creation file ! %1</translation>
    </message>
    <message>
        <source>Error during reading file ! %1</source>
        <translation>Error during reading file ! %1</translation>
    </message>
</context>
<context>
    <name>SettingsProjectDialog</name>
    <message>
        <source>Global project settings</source>
        <translation>Global project settings</translation>
    </message>
    <message>
        <source>Input files features</source>
        <translation>Input files features</translation>
    </message>
    <message>
        <source>Set translation input files</source>
        <translation>Set translation input files</translation>
    </message>
    <message>
        <source>Output languages</source>
        <translation>Output languages</translation>
    </message>
    <message>
        <source>Set output languages</source>
        <translation>Set output languages</translation>
    </message>
    <message>
        <source>The project could not be saved !</source>
        <translation>The project could not be saved !</translation>
    </message>
</context>
<context>
    <name>TarvelloBrandWidget</name>
    <message>
        <source>build : %1</source>
        <translation>build : %1</translation>
    </message>
</context>
<context>
    <name>ThreadWorkerDialog</name>
    <message>
        <source>Process in progress</source>
        <translation>Process in progress</translation>
    </message>
    <message>
        <source>Interruption in progress</source>
        <translation>Interruption in progress</translation>
    </message>
</context>
<context>
    <name>TrApiProcessor</name>
    <message>
        <source>No translation module &apos;%1&apos; !</source>
        <translation>No translation module &apos;%1&apos; !</translation>
    </message>
</context>
<context>
    <name>TrApiSettingsWidget_Deepl</name>
    <message>
        <source>Deepl description</source>
        <translation>Verdanto translates your files through the DeepL API. Create a developer account on the DeepL site (free or PRO), then enter its authentication key below with the matching key type.</translation>
    </message>
    <message>
        <source>Api DEEPL key type</source>
        <translation>Api DEEPL key type</translation>
    </message>
    <message>
        <source>Deepl Key</source>
        <translation>Deepl Key</translation>
    </message>
</context>
<context>
    <name>TrApiSettings_Deepl</name>
    <message>
        <source>Free api key</source>
        <translation>Free api key</translation>
    </message>
    <message>
        <source>PRO api key</source>
        <translation>PRO api key</translation>
    </message>
</context>
<context>
    <name>TrApi_Deepl</name>
    <message>
        <source>Your Api key is empty !</source>
        <translation>Your Api key is empty !</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is refused: the API key is only sent to an https:// address (http:// only to this computer).</source>
        <translation>The service address &quot;%1&quot; is refused: the API key is only sent to an https:// address (http:// only to this computer).</translation>
    </message>
    <message>
        <source>The translation service could not be reached: %1</source>
        <translation>The translation service could not be reached: %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP 403): check your Api key and its type (free or PRO) in the preferences.</source>
        <translation>The service refused the API key (HTTP 403): check your Api key and its type (free or PRO) in the preferences.</translation>
    </message>
    <message>
        <source>The translation quota of your DeepL account is exhausted (HTTP 456): wait for the next billing period or raise the limit of your account.</source>
        <translation>The translation quota of your DeepL account is exhausted (HTTP 456): wait for the next billing period or raise the limit of your account.</translation>
    </message>
    <message>
        <source>Your Api key holds characters that cannot be sent.</source>
        <translation>Your Api key holds characters that cannot be sent.</translation>
    </message>
    <message>
        <source>The check of the translation service was cancelled.</source>
        <translation>The check of the translation service was cancelled.</translation>
    </message>
    <message>
        <source>Please check your Api key !</source>
        <translation>Please check your Api key !</translation>
    </message>
    <message>
        <source>The service refused it (HTTP 403); make sure its type (free or PRO) matches the key.</source>
        <translation>The service refused it (HTTP 403); make sure its type (free or PRO) matches the key.</translation>
    </message>
    <message>
        <source>The service&apos;s list of languages is empty or unreadable; try again later.</source>
        <translation>The service&apos;s list of languages is empty or unreadable; try again later.</translation>
    </message>
    <message>
        <source>Translation cancelled.</source>
        <translation>Translation cancelled.</translation>
    </message>
    <message>
        <source>The translation service does not offer the language &quot;%1&quot;.</source>
        <translation>The translation service does not offer the language &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Translation call failed !</source>
        <translation>Translation call failed !</translation>
    </message>
    <message>
        <source>The service answered without a translation.</source>
        <translation>The service answered without a translation.</translation>
    </message>
    <message>
        <source>placeholders changed</source>
        <translation>placeholders changed</translation>
    </message>
</context>
<context>
    <name>TrFilesTranslatorEngine</name>
    <message>
        <source>Source %1 cannot be read, its targets are left as they are : %2</source>
        <translation>Source %1 cannot be read, its targets are left as they are : %2</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 holds translations, so they are what is translated: %2 message(s) without a translation are left out</source>
        <translation>%1 holds translations, so they are what is translated: %2 message(s) without a translation are left out</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>The service answered without a translation.</source>
        <translation>The service answered without a translation.</translation>
    </message>
    <message>
        <source>Cannot write %1 : %2</source>
        <translation>Cannot write %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a source of another input, it is not written</source>
        <translation>%1 is a source of another input, it is not written</translation>
    </message>
    <message>
        <source>%1 is already written by this run, it is not written again</source>
        <translation>%1 is already written by this run, it is not written again</translation>
    </message>
    <message>
        <source>Target %1 changed during the run, left as it is</source>
        <translation>Target %1 changed during the run, left as it is</translation>
    </message>
    <message>
        <source>%1 : %2 plural message(s) had more forms than the file&apos;s Plural-Forms allows; the extra forms are kept in their comments</source>
        <translation>%1 : %2 plural message(s) had more forms than the file&apos;s Plural-Forms allows; the extra forms are kept in their comments</translation>
    </message>
</context>
<context>
    <name>TrInputFilesProcessor</name>
    <message>
        <source>Target %1 cannot be read, it is left as it is : %2</source>
        <translation>Target %1 cannot be read, it is left as it is : %2</translation>
    </message>
    <message>
        <source>Target %1 : the plural rule its source carries (%2) names more than %3 forms; it is written with its language&apos;s rule (%4)</source>
        <translation>Target %1 : the plural rule its source carries (%2) names more than %3 forms; it is written with its language&apos;s rule (%4)</translation>
    </message>
</context>
<context>
    <name>TrValidation</name>
    <message>
        <source>Error settings please check !</source>
        <translation>Error settings please check !</translation>
    </message>
    <message>
        <source>No entries !</source>
        <translation>No entries !</translation>
    </message>
    <message>
        <source>Location error Input file</source>
        <translation>Location error Input file</translation>
    </message>
    <message>
        <source>File no exists !</source>
        <translation>File no exists !</translation>
    </message>
    <message>
        <source>Your motif file must contains &apos;%1&apos;</source>
        <translation>Your motif file must contains &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Please check the output folder (empty)</source>
        <translation>Please check the output folder (empty)</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Input folder</translation>
    </message>
    <message>
        <source>Folder no exists !</source>
        <translation>Folder no exists !</translation>
    </message>
    <message>
        <source>Your output custom folder must contains &apos;%1&apos;</source>
        <translation>Your output custom folder must contains &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Your output global folder must contains &apos;%1&apos;</source>
        <translation>Your output global folder must contains &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The output folder %1 lies inside the input folder %2: its files are targets and are not read as sources.</source>
        <translation>The output folder %1 lies inside the input folder %2: its files are targets and are not read as sources.</translation>
    </message>
    <message>
        <source>No langs target !</source>
        <translation>No langs target !</translation>
    </message>
    <message>
        <source>The translation service does not offer the language %1 !</source>
        <translation>The translation service does not offer the language %1 !</translation>
    </message>
    <message>
        <source>Ref lang is not defined !</source>
        <translation>Ref lang is not defined !</translation>
    </message>
    <message>
        <source>The file %1 is both a source and a target !</source>
        <translation>The file %1 is both a source and a target !</translation>
    </message>
    <message>
        <source>The file %1 is the target of two languages !</source>
        <translation>The file %1 is the target of two languages !</translation>
    </message>
    <message>
        <source>The file %1 is the target of two inputs !</source>
        <translation>The file %1 is the target of two inputs !</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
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
        <translation>Server probable temporaly unavailable</translation>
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
        <translation>Downloading..</translation>
    </message>
    <message>
        <source>The download of the update failed. Please try again later.</source>
        <translation>The download of the update failed. Please try again later.</translation>
    </message>
    <message>
        <source>Open DMG in finder</source>
        <translation>Open DMG in finder</translation>
    </message>
</context>
<context>
    <name>UserApplicationSettings</name>
    <message>
        <source>Your settings file %1 cannot be read (%2). It is left as it is and your settings will not be saved in this session.</source>
        <translation>Your settings file %1 cannot be read (%2). It is left as it is and your settings will not be saved in this session.</translation>
    </message>
    <message>
        <source>Your settings file could not be read (%1). It has been kept as %2 and the default settings are used.</source>
        <translation>Your settings file could not be read (%1). It has been kept as %2 and the default settings are used.</translation>
    </message>
    <message>
        <source>The settings file cannot be read, so it is not replaced.</source>
        <translation>The settings file cannot be read, so it is not replaced.</translation>
    </message>
</context>
<context>
    <name>WidgetInputFilesEdition</name>
    <message>
        <source>Add translations files</source>
        <translation>Add translation files</translation>
    </message>
    <message>
        <source>Add translations folder</source>
        <translation>Add translation folder</translation>
    </message>
    <message>
        <source>Translation files</source>
        <translation>Translation files</translation>
    </message>
    <message>
        <source>Translation folders</source>
        <translation>Translation folders</translation>
    </message>
    <message>
        <source>Folder have to contains must have specifix suffix</source>
        <translation>Folder have to contains must have specifix suffix</translation>
    </message>
    <message>
        <source>Item already exists</source>
        <translation>Item already exists</translation>
    </message>
    <message>
        <source>File must have specifix suffix</source>
        <translation>File must have specifix suffix</translation>
    </message>
</context>
<context>
    <name>WidgetMultilangEdition</name>
    <message>
        <source>This language dont compliant with API</source>
        <translation>This language dont compliant with API</translation>
    </message>
    <message>
        <source>This translation code already exists !</source>
        <translation>This translation code already exists !</translation>
    </message>
</context>
<context>
    <name>WidgetVerdanto</name>
    <message>
        <source>Launch translation</source>
        <translation>Launch translation</translation>
    </message>
    <message>
        <source>A operation is in progress ! you have to cancel !</source>
        <translation>A operation is in progress ! you have to cancel !</translation>
    </message>
    <message>
        <source>Confirm instant translation ? take in account cost of transation !</source>
        <translation>Confirm instant translation ? take in account cost of transation !</translation>
    </message>
    <message>
        <source>The translation did not complete:</source>
        <translation>The translation did not complete:</translation>
    </message>
</context>
<context>
    <name>WorkspaceFolderAppSettingsSheet</name>
    <message>
        <source>By default the software use workspace</source>
        <translation>By default the software use workspace</translation>
    </message>
    <message>
        <source>you can customize this path</source>
        <translation>you can customize this path</translation>
    </message>
    <message>
        <source>Customize worspace path</source>
        <translation>Customize worspace path</translation>
    </message>
    <message>
        <source>Choose a new workspace, you have to restart software to take in account this new path after a change</source>
        <translation>Choose a new workspace, you have to restart software to take in account this new path after a change</translation>
    </message>
</context>
</TS>
