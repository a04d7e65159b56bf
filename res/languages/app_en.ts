<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ResetTranslationsDialog</name>
    <message>
        <source>Reset translations</source>
        <translation>Reset translations</translation>
    </message>
    <message>
        <source>Reset selected translations</source>
        <translation>Delete the translated files of the chosen languages, so that the next run translates them from scratch.</translation>
    </message>
    <message>
        <source>Select all languages</source>
        <translation>Select all languages</translation>
    </message>
    <message>
        <source>Are you sur you want to continu ? All translation will be removed !</source>
        <translation>Do you want to continue? The translated files of these languages will be deleted.</translation>
    </message>
    <message>
        <source>These files could not be removed :</source>
        <translation>These files could not be deleted:</translation>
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
        <translation>Language and updates</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Information about your software</source>
        <translation>Version and settings file</translation>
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
        <translation>Projects folder</translation>
    </message>
    <message>
        <source>Configure Workspace folder</source>
        <translation>Where your projects are kept</translation>
    </message>
    <message>
        <source>Translation API settings</source>
        <translation>Translation service</translation>
    </message>
    <message>
        <source>Configure API</source>
        <translation>DeepL API key and reference language</translation>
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
    <name>AutoTranslationSettingsSheet</name>
    <message>
        <source>Reference language</source>
        <translation>Reference language</translation>
    </message>
    <message>
        <source>Choose reference language</source>
        <translation>The source language proposed for new projects.</translation>
    </message>
    <message>
        <source>Translation service</source>
        <translation>Translation service</translation>
    </message>
    <message>
        <source>No default ref lang</source>
        <translation>No reference language chosen</translation>
    </message>
    <message>
        <source>You API key is not filled correctly !</source>
        <translation>Your API key is missing!</translation>
    </message>
</context>
<context>
    <name>WorkspaceFolderAppSettingsSheet</name>
    <message>
        <source>By default the software use workspace</source>
        <translation>By default Verdanto keeps your projects in this folder:</translation>
    </message>
    <message>
        <source>you can customize this path</source>
        <translation>You can choose another folder.</translation>
    </message>
    <message>
        <source>Customize worspace path</source>
        <translation>Use another projects folder</translation>
    </message>
    <message>
        <source>Choose a new workspace, you have to restart software to take in account this new path after a change</source>
        <translation>The new folder is used from the next start of Verdanto.</translation>
    </message>
</context>
<context>
    <name>SettingsProjectDialog</name>
    <message>
        <source>Global project settings</source>
        <translation>Project settings</translation>
    </message>
    <message>
        <source>Input files features</source>
        <translation>Input files</translation>
    </message>
    <message>
        <source>Set translation input files</source>
        <translation>Files and folders to translate</translation>
    </message>
    <message>
        <source>Output languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Set output languages</source>
        <translation>Reference and output languages</translation>
    </message>
    <message>
        <source>The project could not be saved !</source>
        <translation>The project could not be saved!</translation>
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
        <translation>Project output folder</translation>
    </message>
    <message>
        <source>customized folder description  pattern=%1</source>
        <translation>Where the entries set to the project's output folder write their translations. The path must contain %1; a relative path starts from the project file's folder.</translation>
    </message>
</context>
<context>
    <name>InputFilesTableWidget</name>
    <message>
        <source>Reference file(s)</source>
        <translation>Source file(s)</translation>
    </message>
    <message>
        <source>Translation target</source>
        <translation>Translation target</translation>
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
        <translation>Add a translation folder</translation>
    </message>
    <message>
        <source>Translation files</source>
        <translation>Translation files</translation>
    </message>
    <message>
        <source>Translation folders</source>
        <translation>Translation folder</translation>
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
        <translation>Source file</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>Output filename pattern</source>
        <translation>Output file name pattern</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>OUTPUT_SAME_FOLDER</source>
        <translation>Next to the source file</translation>
    </message>
    <message>
        <source>OUTPUT_CUSTOM_GLOBAL_FOLDER</source>
        <translation>In the project's output folder</translation>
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
        <translation>Advanced properties</translation>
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
    <name>WidgetMultilangEdition</name>
    <message>
        <source>This language dont compliant with API</source>
        <translation>The translation service does not offer this language.</translation>
    </message>
    <message>
        <source>This translation code already exists !</source>
        <translation>This language is already in the list.</translation>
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
    <name>LangItemDialog</name>
    <message>
        <source>Activate translation language</source>
        <translation>Translate into this language</translation>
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
    <name>MainMenuBar</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>ProjectManagerDialog</name>
    <message>
        <source>Create new tr config</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Open tr config</source>
        <translation>Open a project</translation>
    </message>
    <message>
        <source>tooltip import tr config</source>
        <translation>Open a project file from any folder</translation>
    </message>
    <message>
        <source>Remove project shortcut</source>
        <translation>Remove the project from the list</translation>
    </message>
    <message>
        <source>Edit project name</source>
        <translation>Rename the project</translation>
    </message>
    <message>
        <source>Export translation config</source>
        <translation>Export a copy of the project file</translation>
    </message>
    <message>
        <source>translation Config </source>
        <translation>Translation project</translation>
    </message>
    <message>
        <source>Choose a folder to copy config file</source>
        <translation>Choose the folder to copy the project file to</translation>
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
    <name>NewProjectDialog</name>
    <message>
        <source>Config file name</source>
        <translation>Project name</translation>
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
        <translation>Choose the kind of project</translation>
    </message>
    <message>
        <source>New project creation</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>The folder %1 already exists !</source>
        <translation>The folder %1 already exists !</translation>
    </message>
</context>
<context>
    <name>EditProjectNameDialog</name>
    <message>
        <source>Type new name project</source>
        <translation>New name of the project</translation>
    </message>
    <message>
        <source>Project name edition</source>
        <translation>Rename the project</translation>
    </message>
    <message>
        <source>A project name cannot contain &quot;/&quot; or &quot;..&quot; : %1</source>
        <translation>A project name cannot contain &quot;/&quot; or &quot;..&quot; : %1</translation>
    </message>
</context>
<context>
    <name>ListWidgetRemovableItem</name>
    <message>
        <source>Confirm remove recent tr projet %1 entry ?</source>
        <translation>Remove the project %1 from the list? Its file stays on disk.</translation>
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
    <name>ListProjectDelegate</name>
    <message>
        <source>%1 (damaged file)</source>
        <translation>%1 (damaged file)</translation>
    </message>
</context>
</TS>
