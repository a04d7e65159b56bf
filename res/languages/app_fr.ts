<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
    <name>AboutTarvelloSheet</name>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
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
    <name>AppSettings</name>
    <message>
        <source>The API key of the translation service could not be saved in the system&apos;s credential store (%1). It is kept for this session only: enter it again after the next start.</source>
        <translation>La clé d’API du service de traduction n’a pas pu être enregistrée dans le trousseau du système (%1). Elle n’est gardée que pour cette session : saisissez-la de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>The API key of the translation service could not be read from the system&apos;s credential store (%1). Enter it again in the preferences.</source>
        <translation>La clé d’API du service de traduction n’a pas pu être lue dans le trousseau du système (%1). Saisissez-la de nouveau dans les préférences.</translation>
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
    <name>ApplicationVersionChecker</name>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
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
        <translation>Votre clé d&apos;API manque !</translation>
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
        <translation>L&apos;installateur téléchargé va s&apos;afficher dans votre gestionnaire de fichiers et Verdanto va se fermer.
Installez la nouvelle version depuis celui-ci, puis relancez-la.</translation>
    </message>
</context>
<context>
    <name>ButtonCentralAddItemView</name>
    <message>
        <source>Add new item</source>
        <translation>Ajouter un élément</translation>
    </message>
</context>
<context>
    <name>ButtonMoveableIconSelector</name>
    <message>
        <source>Drag/drop here items to select</source>
        <translation>Glissez-déposez ici les éléments à sélectionner</translation>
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
    <name>ChangeLogDialog</name>
    <message>
        <source>See change logs</source>
        <translation>Voir les changements</translation>
    </message>
</context>
<context>
    <name>ColorCtrlFrame</name>
    <message>
        <source>Grab a color, you can validate selected color by pree space key</source>
        <translation>Prélever une couleur à l&apos;écran ; appuyez sur Espace pour la choisir</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Couleurs personnalisées</translation>
    </message>
</context>
<context>
    <name>ColorPickerButton</name>
    <message>
        <source>Select color-tooltip</source>
        <translation>Choisir une couleur</translation>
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
    <name>CredentialStore</name>
    <message>
        <source>The credential store did not answer in time.</source>
        <translation>Le trousseau du système n’a pas répondu à temps.</translation>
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
    <name>CurrencyChooserDialog</name>
    <message>
        <source>Choose a currency</source>
        <translation>Choisir une devise</translation>
    </message>
    <message>
        <source>See all currencies</source>
        <translation>Voir toutes les devises</translation>
    </message>
</context>
<context>
    <name>CurrencyListWidget</name>
    <message>
        <source>Currency Name</source>
        <translation>Nom de la devise</translation>
    </message>
    <message>
        <source>Currency ISO</source>
        <translation>Code ISO</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>Symbole</translation>
    </message>
</context>
<context>
    <name>CustomPaletteEntryWidget</name>
    <message>
        <source>Drag color a this custom color</source>
        <translation>Déposez une couleur ici pour la garder</translation>
    </message>
</context>
<context>
    <name>CustomPaletteWidget</name>
    <message>
        <source>Custom palette</source>
        <translation>Palette personnalisée</translation>
    </message>
</context>
<context>
    <name>DebugWidget</name>
    <message>
        <source>Information Console</source>
        <translation>Console d’informations</translation>
    </message>
    <message>
        <source>Display Errors Messages</source>
        <translation>Afficher les messages d’erreur</translation>
    </message>
    <message>
        <source>Display Support Messages</source>
        <translation>Afficher les messages d’assistance</translation>
    </message>
    <message>
        <source>Display Detailed Support Messages</source>
        <translation>Afficher les messages d’assistance détaillés</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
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
    <name>FileUtils</name>
    <message>
        <source>Cannot open (WriteOnly) %1</source>
        <translation>Impossible d’ouvrir %1 en écriture</translation>
    </message>
    <message>
        <source>Cannot write datas (WriteOnly) in %1</source>
        <translation>Impossible d’écrire les données dans %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Folder is not valid ! (empty)</source>
        <translation>Le dossier n’est pas valide (chemin vide) !</translation>
    </message>
    <message>
        <source>Cant write in %1 error=%2</source>
        <translation>Impossible d’écrire dans %1, erreur : %2</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>documentation</translation>
    </message>
    <message>
        <source>Your working folder %1 seem not accessible en write, change it or consult %2</source>
        <translation>Votre dossier de travail %1 ne semble pas accessible en écriture : changez-le ou consultez la %2</translation>
    </message>
</context>
<context>
    <name>IconUIEntryInputFilesWidget</name>
    <message>
        <source>Please fill input files !</source>
        <translation>Ajoutez des fichiers source !</translation>
    </message>
    <message>
        <source>Error settings please check !</source>
        <translation>Réglages erronés, vérifiez-les</translation>
    </message>
    <message>
        <source>%1 input files</source>
        <translation>%1 fichiers source</translation>
    </message>
    <message>
        <source>%1 input folders</source>
        <translation>%1 dossiers source</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
</context>
<context>
    <name>IconUIEntryLanguagesWidget</name>
    <message>
        <source>%1 translated langages</source>
        <translation>%1 langues traduites</translation>
    </message>
    <message>
        <source>from language %1</source>
        <translation>depuis %1</translation>
    </message>
</context>
<context>
    <name>InputAbstractEntryData</name>
    <message>
        <source>Target %1 is its own source file, it is not written (language %2) !</source>
        <translation>La cible %1 est son propre fichier source : elle n’est pas écrite (langue %2) !</translation>
    </message>
    <message>
        <source>Language code &apos;%1&apos; cannot be part of a file path, its targets are not written !</source>
        <translation>Le code de langue « %1 » ne peut pas faire partie d’un chemin de fichier : ses cibles ne sont pas écrites !</translation>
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
    <name>InputFolderEntryData</name>
    <message>
        <source>Please check the output folder (empty) of %1</source>
        <translation>Vérifiez le dossier de sortie (vide) de %1</translation>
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
    <message>
        <source>Can&apos;t use value &apos;%1&apos; !</source>
        <translation>La valeur « %1 » ne peut pas être utilisée !</translation>
    </message>
    <message>
        <source>length have to be between %1 and %2</source>
        <translation>La longueur doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; haven&apos;t been changed&apos;!</source>
        <translation>La valeur « %1 » n’a pas été modifiée !</translation>
    </message>
    <message>
        <source>Type a valid email</source>
        <translation>Saisissez une adresse e-mail valide</translation>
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
    <name>LangItemDialog</name>
    <message>
        <source>Activate translation language</source>
        <translation>Traduire dans cette langue</translation>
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
    <name>LineEdit</name>
    <message>
        <source>QLineEdit validator : Wrong input!</source>
        <translation>Validation du champ : saisie refusée !</translation>
    </message>
</context>
<context>
    <name>ListProjectDelegate</name>
    <message>
        <source>%1 (damaged file)</source>
        <translation>%1 (fichier endommagé)</translation>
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
    <name>MoveableIconView</name>
    <message>
        <source>Are you sure you want to remove these items ?</source>
        <translation>Voulez-vous vraiment supprimer ces éléments ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this item ?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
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
    <name>PanelTranslationsInfosWidget</name>
    <message>
        <source>%1 characters env %2 words</source>
        <translation>%1 caractères, environ %2 mots</translation>
    </message>
    <message>
        <source>%1 message(s) not translated, the next run sends them again: %2</source>
        <translation>%1 message(s) non traduit(s), la prochaine traduction les renverra : %2</translation>
    </message>
    <message>
        <source>%1 file(s) could not be written: %2</source>
        <translation>Impossible d’écrire %1 fichier(s) : %2</translation>
    </message>
    <message>
        <source>%1 file(s) could not be read: %2</source>
        <translation>Impossible de lire %1 fichier(s) : %2</translation>
    </message>
    <message>
        <source>Translation cancelled: %1 message(s) translated.</source>
        <translation>Traduction annulée : %1 message(s) traduit(s).</translation>
    </message>
    <message>
        <source>%1 message(s) translated.</source>
        <translation>%1 message(s) traduit(s).</translation>
    </message>
    <message>
        <source>New translation no existing synchronized one !</source>
        <translation>Nouvelle traduction : aucun message n’est encore traduit !</translation>
    </message>
    <message>
        <source>Translation done</source>
        <translation>Déjà traduit</translation>
    </message>
    <message>
        <source>Pending : %1 characters</source>
        <translation>À traduire : %1 caractères</translation>
    </message>
    <message>
        <source>Estimation cost</source>
        <translation>Coût estimé</translation>
    </message>
    <message>
        <source>The project could not be checked: %1</source>
        <translation>Le projet n’a pas pu être vérifié : %1</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autre(s)</translation>
    </message>
</context>
<context>
    <name>ProjectConfigBase</name>
    <message>
        <source>Unammed tr project</source>
        <translation>Projet de traduction sans nom</translation>
    </message>
</context>
<context>
    <name>ProjectConfigFactory</name>
    <message>
        <source>Unknown project type &apos;%1&apos; !</source>
        <translation>Type de projet « %1 » inconnu !</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_GenericWebsite</name>
    <message>
        <source>Website and Web Application</source>
        <translation>Site web et application web</translation>
    </message>
    <message>
        <source>My Website project</source>
        <translation>Mon projet de site web</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_Qt</name>
    <message>
        <source>My Qt project</source>
        <translation>Mon projet Qt</translation>
    </message>
</context>
<context>
    <name>ProjectConfig_SphinxDoc</name>
    <message>
        <source>My Sphinx project</source>
        <translation>Mon projet Sphinx</translation>
    </message>
</context>
<context>
    <name>ProjectFileLocker</name>
    <message>
        <source>Project %1 already opened !</source>
        <translation>Le projet %1 est déjà ouvert !</translation>
    </message>
    <message>
        <source>The lock file could not be created, for lack of permissions in the parent directory.</source>
        <translation>Le fichier de verrou n’a pas pu être créé, faute de droits dans le dossier parent.</translation>
    </message>
    <message>
        <source>Another error happened, for instance a full partition prevented writing out the lock file</source>
        <translation>Une autre erreur s’est produite, par exemple une partition pleine a empêché d’écrire le fichier de verrou</translation>
    </message>
    <message>
        <source>Lock failed on &apos;%1&apos; : error=%2  folder=%3 machinehost=%4</source>
        <translation>Le verrouillage de « %1 » a échoué : erreur=%2  dossier=%3 machine=%4</translation>
    </message>
</context>
<context>
    <name>ProjectInitWorkerDialog</name>
    <message>
        <source>Project loading</source>
        <translation>Chargement du projet</translation>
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
    <name>ProjectProxyGlobal</name>
    <message>
        <source>The project %1 could not be saved: %2
It stays open with its changes.</source>
        <translation>Le projet %1 n’a pas pu être enregistré : %2
Il reste ouvert avec ses modifications.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>QtHttp</name>
    <message>
        <source>The answer is larger than %1 bytes</source>
        <translation>La réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>Time-out: the server sent nothing for %1 ms</source>
        <translation>Délai dépassé : le serveur n’a rien envoyé pendant %1 ms</translation>
    </message>
    <message>
        <source>The server redirected the request (HTTP %1) to &apos;%2&apos;; redirects are not followed</source>
        <translation>Le serveur a redirigé la requête (HTTP %1) vers « %2 » ; les redirections ne sont pas suivies</translation>
    </message>
    <message>
        <source>Interrupted by user</source>
        <translation>Interrompu par l’utilisateur</translation>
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
        <translation>Ces fichiers n&apos;ont pas pu être supprimés :</translation>
    </message>
</context>
<context>
    <name>SContext</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>A document type declaration with an internal subset is refused.</source>
        <translation>Une déclaration de type de document avec un sous-ensemble interne est refusée.</translation>
    </message>
    <message>
        <source>The entity &apos;%1&apos; is refused.</source>
        <translation>L’entité « %1 » est refusée.</translation>
    </message>
    <message>
        <source>Elements nested deeper than %1.</source>
        <translation>Des éléments sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>the document could not be written</source>
        <translation>le document n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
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
    <name>Serializable</name>
    <message>
        <source>Error during creation file ! %1</source>
        <translation>Erreur lors de la création du fichier ! %1</translation>
    </message>
    <message>
        <source>Error during reading file ! %1</source>
        <translation>Erreur lors de la lecture du fichier ! %1</translation>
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
        <translation>Le projet n&apos;a pas pu être enregistré !</translation>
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
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Interruption in progress</source>
        <translation>Interruption en cours</translation>
    </message>
</context>
<context>
    <name>TrApiProcessor</name>
    <message>
        <source>No translation module &apos;%1&apos; !</source>
        <translation>Aucun module de traduction « %1 » !</translation>
    </message>
</context>
<context>
    <name>TrApiSettingsWidget_Deepl</name>
    <message>
        <source>Deepl description</source>
        <translation>Verdanto traduit vos fichiers avec l’API DeepL. Créez un compte développeur sur le site de DeepL (gratuit ou PRO), puis saisissez ci-dessous sa clé d’authentification avec le type de clé correspondant.</translation>
    </message>
    <message>
        <source>Api DEEPL key type</source>
        <translation>Type de clé d’API DeepL</translation>
    </message>
    <message>
        <source>Deepl Key</source>
        <translation>Clé DeepL</translation>
    </message>
</context>
<context>
    <name>TrApiSettings_Deepl</name>
    <message>
        <source>Free api key</source>
        <translation>Clé d’API gratuite</translation>
    </message>
    <message>
        <source>PRO api key</source>
        <translation>Clé d’API PRO</translation>
    </message>
</context>
<context>
    <name>TrApi_Deepl</name>
    <message>
        <source>Your Api key is empty !</source>
        <translation>Votre clé d’API est vide !</translation>
    </message>
    <message>
        <source>The service address &quot;%1&quot; is refused: the API key is only sent to an https:// address (http:// only to this computer).</source>
        <translation>L’adresse du service « %1 » est refusée : la clé d’API n’est envoyée qu’à une adresse https:// (http:// seulement vers cet ordinateur).</translation>
    </message>
    <message>
        <source>The translation service could not be reached: %1</source>
        <translation>Le service de traduction est injoignable : %1</translation>
    </message>
    <message>
        <source>The service refused the API key (HTTP 403): check your Api key and its type (free or PRO) in the preferences.</source>
        <translation>Le service a refusé la clé d’API (HTTP 403) : vérifiez votre clé d’API et son type (gratuite ou PRO) dans les préférences.</translation>
    </message>
    <message>
        <source>The translation quota of your DeepL account is exhausted (HTTP 456): wait for the next billing period or raise the limit of your account.</source>
        <translation>Le quota de traduction de votre compte DeepL est épuisé (HTTP 456) : attendez la prochaine période de facturation ou relevez la limite de votre compte.</translation>
    </message>
    <message>
        <source>Your Api key holds characters that cannot be sent.</source>
        <translation>Votre clé d’API contient des caractères qui ne peuvent pas être envoyés.</translation>
    </message>
    <message>
        <source>The check of the translation service was cancelled.</source>
        <translation>La vérification du service de traduction a été annulée.</translation>
    </message>
    <message>
        <source>Please check your Api key !</source>
        <translation>Vérifiez votre clé d’API !</translation>
    </message>
    <message>
        <source>The service refused it (HTTP 403); make sure its type (free or PRO) matches the key.</source>
        <translation>Le service l’a refusée (HTTP 403) ; assurez-vous que son type (gratuite ou PRO) correspond à la clé.</translation>
    </message>
    <message>
        <source>The service&apos;s list of languages is empty or unreadable; try again later.</source>
        <translation>La liste des langues du service est vide ou illisible ; réessayez plus tard.</translation>
    </message>
    <message>
        <source>Translation cancelled.</source>
        <translation>Traduction annulée.</translation>
    </message>
    <message>
        <source>The translation service does not offer the language &quot;%1&quot;.</source>
        <translation>Le service de traduction ne propose pas la langue « %1 ».</translation>
    </message>
    <message>
        <source>Translation call failed !</source>
        <translation>L’appel de traduction a échoué !</translation>
    </message>
    <message>
        <source>The service answered without a translation.</source>
        <translation>Le service a répondu sans traduction.</translation>
    </message>
    <message>
        <source>placeholders changed</source>
        <translation>marqueurs de substitution modifiés</translation>
    </message>
</context>
<context>
    <name>TrFilesTranslatorEngine</name>
    <message>
        <source>Source %1 cannot be read, its targets are left as they are : %2</source>
        <translation>La source %1 est illisible, ses cibles restent inchangées : %2</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 holds translations, so they are what is translated: %2 message(s) without a translation are left out</source>
        <translation>%1 contient des traductions, ce sont donc elles qui sont traduites : %2 message(s) sans traduction sont laissés de côté</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The service answered without a translation.</source>
        <translation>Le service a répondu sans traduction.</translation>
    </message>
    <message>
        <source>Cannot write %1 : %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is a source of another input, it is not written</source>
        <translation>%1 est une source d’une autre entrée, il n’est pas écrit</translation>
    </message>
    <message>
        <source>%1 is already written by this run, it is not written again</source>
        <translation>%1 est déjà écrit par cette traduction, il n’est pas réécrit</translation>
    </message>
    <message>
        <source>Target %1 changed during the run, left as it is</source>
        <translation>La cible %1 a été modifiée pendant la traduction, elle reste telle quelle</translation>
    </message>
    <message>
        <source>%1 : %2 plural message(s) had more forms than the file&apos;s Plural-Forms allows; the extra forms are kept in their comments</source>
        <translation>%1 : %2 message(s) au pluriel avaient plus de formes que n’en permet le Plural-Forms du fichier ; les formes en trop sont gardées dans leurs commentaires</translation>
    </message>
</context>
<context>
    <name>TrInputFilesProcessor</name>
    <message>
        <source>Target %1 cannot be read, it is left as it is : %2</source>
        <translation>La cible %1 est illisible, elle reste inchangée : %2</translation>
    </message>
    <message>
        <source>Target %1 : the plural rule its source carries (%2) names more than %3 forms; it is written with its language&apos;s rule (%4)</source>
        <translation>Cible %1 : la règle de pluriel que porte sa source (%2) nomme plus de %3 formes ; elle est écrite avec la règle de sa langue (%4)</translation>
    </message>
</context>
<context>
    <name>TrValidation</name>
    <message>
        <source>Error settings please check !</source>
        <translation>Réglages erronés, vérifiez-les</translation>
    </message>
    <message>
        <source>No entries !</source>
        <translation>Aucune entrée !</translation>
    </message>
    <message>
        <source>Location error Input file</source>
        <translation>Fichier source en erreur</translation>
    </message>
    <message>
        <source>File no exists !</source>
        <translation>Le fichier n’existe pas !</translation>
    </message>
    <message>
        <source>Your motif file must contains &apos;%1&apos;</source>
        <translation>Le modèle du nom des fichiers traduits doit contenir « %1 »</translation>
    </message>
    <message>
        <source>Please check the output folder (empty)</source>
        <translation>Vérifiez le dossier de sortie (vide)</translation>
    </message>
    <message>
        <source>Input folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Folder no exists !</source>
        <translation>Le dossier n’existe pas !</translation>
    </message>
    <message>
        <source>Your output custom folder must contains &apos;%1&apos;</source>
        <translation>Le dossier de sortie propre doit contenir « %1 »</translation>
    </message>
    <message>
        <source>Your output global folder must contains &apos;%1&apos;</source>
        <translation>Le dossier de sortie du projet doit contenir « %1 »</translation>
    </message>
    <message>
        <source>The output folder %1 lies inside the input folder %2: its files are targets and are not read as sources.</source>
        <translation>Le dossier de sortie %1 se trouve dans le dossier source %2 : ses fichiers sont des cibles et ne sont pas lus comme sources.</translation>
    </message>
    <message>
        <source>No langs target !</source>
        <translation>Aucune langue cible !</translation>
    </message>
    <message>
        <source>The translation service does not offer the language %1 !</source>
        <translation>Le service de traduction ne propose pas la langue %1 !</translation>
    </message>
    <message>
        <source>Ref lang is not defined !</source>
        <translation>La langue de référence n’est pas définie !</translation>
    </message>
    <message>
        <source>The file %1 is both a source and a target !</source>
        <translation>Le fichier %1 est à la fois une source et une cible !</translation>
    </message>
    <message>
        <source>The file %1 is the target of two languages !</source>
        <translation>Le fichier %1 est la cible de deux langues !</translation>
    </message>
    <message>
        <source>The file %1 is the target of two inputs !</source>
        <translation>Le fichier %1 est la cible de deux entrées !</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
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
        <translation>Afficher l&apos;installateur dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>UserApplicationSettings</name>
    <message>
        <source>Your settings file %1 cannot be read (%2). It is left as it is and your settings will not be saved in this session.</source>
        <translation>Votre fichier de réglages %1 est illisible (%2). Il est laissé tel quel et vos réglages ne seront pas enregistrés pendant cette session.</translation>
    </message>
    <message>
        <source>Your settings file could not be read (%1). It has been kept as %2 and the default settings are used.</source>
        <translation>Votre fichier de réglages n’a pas pu être lu (%1). Il a été conservé sous %2 et les réglages par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>The settings file cannot be read, so it is not replaced.</source>
        <translation>Le fichier de réglages est illisible, il n’est donc pas remplacé.</translation>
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
    <message>
        <source>Folder have to contains must have specifix suffix</source>
        <translation>Le dossier doit contenir des fichiers ayant l’une de ces extensions</translation>
    </message>
    <message>
        <source>Item already exists</source>
        <translation>Cette entrée existe déjà</translation>
    </message>
    <message>
        <source>File must have specifix suffix</source>
        <translation>Le fichier doit avoir l’une de ces extensions</translation>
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
    <name>WidgetVerdanto</name>
    <message>
        <source>Launch translation</source>
        <translation>Lancer la traduction</translation>
    </message>
    <message>
        <source>A operation is in progress ! you have to cancel !</source>
        <translation>Une opération est en cours ! Annulez-la d’abord !</translation>
    </message>
    <message>
        <source>Confirm instant translation ? take in account cost of transation !</source>
        <translation>Lancer la traduction maintenant ? Tenez compte de son coût !</translation>
    </message>
    <message>
        <source>The translation did not complete:</source>
        <translation>La traduction ne s’est pas terminée :</translation>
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
</TS>
