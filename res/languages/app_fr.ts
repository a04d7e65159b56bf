<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ResetTranslationsDialog</name>
    <message>
        <source>Reset translations</source>
        <translation>Réinitialiser les traductions</translation>
    </message>
    <message>
        <source>Reset selected translations</source>
        <translation>Supprime les fichiers traduits des langues choisies, pour que la prochaine traduction reparte de zéro.</translation>
    </message>
    <message>
        <source>Select all languages</source>
        <translation>Toutes les langues</translation>
    </message>
    <message>
        <source>Are you sur you want to continu ? All translation will be removed !</source>
        <translation>Voulez-vous continuer ? Les fichiers traduits de ces langues seront supprimés.</translation>
    </message>
    <message>
        <source>These files could not be removed :</source>
        <translation>Ces fichiers n'ont pas pu être supprimés :</translation>
    </message>
</context>
<context>
    <name>MyAppPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Global app settings</source>
        <translation>Langue et mises à jour</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Information about your software</source>
        <translation>Version et fichier de réglages</translation>
    </message>
    <message>
        <source>Change logs</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Workspace folder</source>
        <translation>Dossier des projets</translation>
    </message>
    <message>
        <source>Configure Workspace folder</source>
        <translation>Là où vos projets sont rangés</translation>
    </message>
    <message>
        <source>Translation API settings</source>
        <translation>Service de traduction</translation>
    </message>
    <message>
        <source>Configure API</source>
        <translation>Clé DeepL et langue de référence</translation>
    </message>
</context>
<context>
    <name>AboutTarvelloSheet</name>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
    </message>
</context>
<context>
    <name>AutoTranslationSettingsSheet</name>
    <message>
        <source>Reference language</source>
        <translation>Langue de référence</translation>
    </message>
    <message>
        <source>Choose reference language</source>
        <translation>La langue source proposée pour les nouveaux projets.</translation>
    </message>
    <message>
        <source>Translation service</source>
        <translation>Service de traduction</translation>
    </message>
    <message>
        <source>No default ref lang</source>
        <translation>Aucune langue de référence choisie</translation>
    </message>
    <message>
        <source>You API key is not filled correctly !</source>
        <translation>Votre clé d'API manque !</translation>
    </message>
</context>
<context>
    <name>WorkspaceFolderAppSettingsSheet</name>
    <message>
        <source>By default the software use workspace</source>
        <translation>Par défaut, Verdanto range vos projets dans ce dossier :</translation>
    </message>
    <message>
        <source>you can customize this path</source>
        <translation>Vous pouvez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Customize worspace path</source>
        <translation>Utiliser un autre dossier de projets</translation>
    </message>
    <message>
        <source>Choose a new workspace, you have to restart software to take in account this new path after a change</source>
        <translation>Le nouveau dossier est utilisé au prochain démarrage de Verdanto.</translation>
    </message>
</context>
<context>
    <name>SettingsProjectDialog</name>
    <message>
        <source>Global project settings</source>
        <translation>Réglages du projet</translation>
    </message>
    <message>
        <source>Input files features</source>
        <translation>Fichiers source</translation>
    </message>
    <message>
        <source>Set translation input files</source>
        <translation>Fichiers et dossiers à traduire</translation>
    </message>
    <message>
        <source>Output languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Set output languages</source>
        <translation>Langue de référence et langues cibles</translation>
    </message>
    <message>
        <source>The project could not be saved !</source>
        <translation>Le projet n'a pas pu être enregistré !</translation>
    </message>
</context>
<context>
    <name>InputFilesProjectSheet</name>
    <message>
        <source>Input files</source>
        <translation>Fichiers source</translation>
    </message>
    <message>
        <source>Input files description</source>
        <translation>Les fichiers et dossiers de traduction du projet. Ajoutez-les avec le bouton + ou déposez-les ici depuis le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Choose a customized folder</source>
        <translation>Dossier de sortie du projet</translation>
    </message>
    <message>
        <source>customized folder description  pattern=%1</source>
        <translation>Là où les entrées réglées sur le dossier de sortie du projet écrivent leurs traductions. Le chemin doit contenir %1 ; un chemin relatif part du dossier du fichier projet.</translation>
    </message>
</context>
<context>
    <name>InputFilesTableWidget</name>
    <message>
        <source>Reference file(s)</source>
        <translation>Fichier(s) source</translation>
    </message>
    <message>
        <source>Translation target</source>
        <translation>Cible de traduction</translation>
    </message>
</context>
<context>
    <name>WidgetInputFilesEdition</name>
    <message>
        <source>Add translations files</source>
        <translation>Ajouter des fichiers de traduction</translation>
    </message>
    <message>
        <source>Add translations folder</source>
        <translation>Ajouter un dossier de traduction</translation>
    </message>
    <message>
        <source>Translation files</source>
        <translation>Fichiers de traduction</translation>
    </message>
    <message>
        <source>Translation folders</source>
        <translation>Dossier de traduction</translation>
    </message>
</context>
<context>
    <name>InputFileItemDialog</name>
    <message>
        <source>Input file settings title</source>
        <translation>Fichier source</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Fichier source</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Output filename pattern</source>
        <translation>Modèle du nom des fichiers traduits</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>OUTPUT_SAME_FOLDER</source>
        <translation>À côté du fichier source</translation>
    </message>
    <message>
        <source>OUTPUT_CUSTOM_GLOBAL_FOLDER</source>
        <translation>Dans le dossier de sortie du projet</translation>
    </message>
</context>
<context>
    <name>InputFolderItemDialog</name>
    <message>
        <source>Item folder input title</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Description folder input</source>
        <translation>Tous les fichiers de traduction sous ce dossier sont traduits.</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>OUTPUT_CUSTOM_FOLDER</source>
        <translation>Dans un dossier propre</translation>
    </message>
</context>
<context>
    <name>OutputLanguagesProjectSheet</name>
    <message>
        <source>Reference language</source>
        <translation>Langue de référence</translation>
    </message>
    <message>
        <source>Reference language description</source>
        <translation>La langue des fichiers source.</translation>
    </message>
    <message>
        <source>advanced properties</source>
        <translation>Propriétés avancées</translation>
    </message>
    <message>
        <source>Output languages</source>
        <translation>Langues cibles</translation>
    </message>
    <message>
        <source>Output languages description</source>
        <translation>Les langues dans lesquelles les fichiers sont traduits. Clic droit pour activer ou désactiver les langues sélectionnées.</translation>
    </message>
</context>
<context>
    <name>MultiLangTableWidget</name>
    <message>
        <source>Enabled selected languages</source>
        <translation>Activer les langues sélectionnées</translation>
    </message>
    <message>
        <source>Disable selected languages</source>
        <translation>Désactiver les langues sélectionnées</translation>
    </message>
</context>
<context>
    <name>WidgetMultilangEdition</name>
    <message>
        <source>This language dont compliant with API</source>
        <translation>Le service de traduction ne propose pas cette langue.</translation>
    </message>
    <message>
        <source>This translation code already exists !</source>
        <translation>Cette langue est déjà dans la liste.</translation>
    </message>
</context>
<context>
    <name>RefLangDialog</name>
    <message>
        <source>label LangIsoTitle</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>label Lang file motif</source>
        <translation>Code dans les noms de fichiers</translation>
    </message>
    <message>
        <source>Description Lang file motif</source>
        <translation>Le code écrit dans les noms de fichiers à la place de {{lang}}. Laissé vide, le code ISO est utilisé.</translation>
    </message>
</context>
<context>
    <name>LangItemDialog</name>
    <message>
        <source>Activate translation language</source>
        <translation>Traduire dans cette langue</translation>
    </message>
</context>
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
    <name>LangChooserDialog</name>
    <message>
        <source>Choose a language</source>
        <translation>Choisir une langue</translation>
    </message>
    <message>
        <source>See all langs</source>
        <translation>Voir toutes les langues</translation>
    </message>
</context>
<context>
    <name>LangListWidget</name>
    <message>
        <source>Full Language Name</source>
        <translation>Nom complet de la langue</translation>
    </message>
    <message>
        <source>ISO code</source>
        <translation>Code ISO</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nom de la langue</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nom du pays</translation>
    </message>
</context>
<context>
    <name>CountryChooserDialog</name>
    <message>
        <source>Choose a country</source>
        <translation>Choisir un pays</translation>
    </message>
    <message>
        <source>See all countries</source>
        <translation>Voir tous les pays</translation>
    </message>
</context>
<context>
    <name>CountryListWidget</name>
    <message>
        <source>ISO code</source>
        <translation>Code ISO</translation>
    </message>
    <message>
        <source>Mondial region</source>
        <translation>Région du monde</translation>
    </message>
</context>
<context>
    <name>MondialZoneDefinition</name>
    <message>
        <source>Africa</source>
        <translation>Afrique</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asie</translation>
    </message>
    <message>
        <source>Europa ue</source>
        <translation>Union européenne</translation>
    </message>
    <message>
        <source>Europa no ue</source>
        <translation>Europe hors UE</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Océanie</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Amérique du Nord</translation>
    </message>
    <message>
        <source>Central America</source>
        <translation>Amérique centrale</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Amérique du Sud</translation>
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
<context>
    <name>UpdaterDialog</name>
    <message>
        <source>Update dialog title</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Checking for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>You are up to date</source>
        <translation>Votre logiciel est à jour</translation>
    </message>
    <message>
        <source>Current version is %1</source>
        <translation>La version actuelle est la %1</translation>
    </message>
    <message>
        <source>Download last stable version</source>
        <translation>Télécharger la dernière version stable</translation>
    </message>
    <message>
        <source>Error connecting server</source>
        <translation>Erreur de connexion au serveur</translation>
    </message>
    <message>
        <source>Server probable temporaly unavailable</source>
        <translation>Le serveur est probablement indisponible pour le moment</translation>
    </message>
    <message>
        <source>1 update available</source>
        <translation>1 mise à jour disponible</translation>
    </message>
    <message>
        <source>Version %1 for software %2 (%3)</source>
        <translation>Version %1 du logiciel %2 (%3)</translation>
    </message>
    <message>
        <source>Changes details</source>
        <translation>Détail des changements</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Downloading..</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>The download of the update failed. Please try again later.</source>
        <translation>Le téléchargement de la mise à jour a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Open DMG in finder</source>
        <translation>Afficher l'installateur dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>AutoUpdateInstaller</name>
    <message>
        <source>OSX:Up App relauch title</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>OSX:Up App relauch desc</source>
        <translation>L'installateur téléchargé va s'afficher dans votre gestionnaire de fichiers et Verdanto va se fermer.
Installez la nouvelle version depuis celui-ci, puis relancez-la.</translation>
    </message>
</context>
<context>
    <name>ApplicationVersionChecker</name>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>ChangeLogDialog</name>
    <message>
        <source>See change logs</source>
        <translation>Voir les changements</translation>
    </message>
</context>
<context>
    <name>MainWindowMenuUtils</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Insertion</source>
        <translation>Insertion</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Visit official product website</source>
        <translation>Visiter le site officiel du produit</translation>
    </message>
</context>
<context>
    <name>CelvarMainToolbar</name>
    <message>
        <source>Open projects dialog</source>
        <translation>Ouvrir la liste des projets</translation>
    </message>
    <message>
        <source>My projects</source>
        <translation>Mes projets</translation>
    </message>
    <message>
        <source>Refresh UI</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Translation API settings</source>
        <translation>Réglages du service de traduction</translation>
    </message>
    <message>
        <source>No lang target to reset !</source>
        <translation>Aucune langue cible à réinitialiser !</translation>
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
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open tr config</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>tooltip import tr config</source>
        <translation>Ouvrir un fichier de projet depuis n’importe quel dossier</translation>
    </message>
    <message>
        <source>Remove project shortcut</source>
        <translation>Retirer le projet de la liste</translation>
    </message>
    <message>
        <source>Edit project name</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>Export translation config</source>
        <translation>Exporter une copie du fichier de projet</translation>
    </message>
    <message>
        <source>translation Config </source>
        <translation>Projet de traduction</translation>
    </message>
    <message>
        <source>Choose a folder to copy config file</source>
        <translation>Choisissez le dossier où copier le fichier de projet</translation>
    </message>
    <message>
        <source>The last opened project %1 no longer exists.</source>
        <translation>Le dernier projet ouvert %1 n’existe plus.</translation>
    </message>
    <message>
        <source>The project file %1 no longer exists.</source>
        <translation>Le fichier de projet %1 n’existe plus.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project.</source>
        <translation>Le fichier %1 ne peut pas être lu comme un projet.</translation>
    </message>
    <message>
        <source>The project %1 could not be loaded.</source>
        <translation>Le projet %1 n’a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The file %1 already exists !</source>
        <translation>Le fichier %1 existe déjà !</translation>
    </message>
    <message>
        <source>The project could not be copied to %1 : %2</source>
        <translation>Le projet n’a pas pu être copié dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>NewProjectDialog</name>
    <message>
        <source>Config file name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Reference language</source>
        <translation>Langue de référence</translation>
    </message>
    <message>
        <source>Choose a config tr template to start</source>
        <translation>Choisissez le type de projet</translation>
    </message>
    <message>
        <source>New project creation</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>The folder %1 already exists !</source>
        <translation>Le projet %1 existe déjà !</translation>
    </message>
</context>
<context>
    <name>EditProjectNameDialog</name>
    <message>
        <source>Type new name project</source>
        <translation>Nouveau nom du projet</translation>
    </message>
    <message>
        <source>Project name edition</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>A project name cannot contain &quot;/&quot; or &quot;..&quot; : %1</source>
        <translation>Un nom de projet ne peut contenir ni « / » ni « .. » : %1</translation>
    </message>
</context>
<context>
    <name>ListWidgetRemovableItem</name>
    <message>
        <source>Confirm remove recent tr projet %1 entry ?</source>
        <translation>Retirer le projet %1 de la liste ? Son fichier reste sur le disque.</translation>
    </message>
    <message>
        <source>The file %1 already exists !</source>
        <translation>Le fichier %1 existe déjà !</translation>
    </message>
    <message>
        <source>The project %1 could not be renamed : %2</source>
        <translation>Le projet %1 n’a pas pu être renommé : %2</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <source>%1 (damaged file)</source>
        <translation>%1 (fichier endommagé)</translation>
    </message>
</context>
</TS>
