#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

// Switches the user-interface language while the program runs, from the ".qm" files of the
// languages folder (one family per file-name prefix: "app_", "qtbase_", ...). Graphical thread
// only.
class LocalisationTools {
public:
    // Qt's own standard texts, translated by Qt's translation files.
    enum QtMessages {
        QtPreferences = 0,
        QtAbout = 1,
        QtOk = 2,
        QtCancel = 3,
        QtClose = 4,
        QtQuit = 5,
        QtDone = 6,
        QtNext = 7,
        QtBack = 8,
        QtDelete = 9,
        QtCut = 10,
        QtCopy = 11,
        QtPaste = 12,
        QtSelectAll = 13,
        QtSearch = 14,
        QtSave = 15,
        QtApply = 16,
        QtReset = 17,
        QtAllFiles = 18,
        QtPictures = 19,
        QtListView = 20,
        QtDetailView = 21,
        QtRename = 22,
        QtFileDelete = 23,
        QtCreateNewFolder = 24,
        QtConfirmDelete = 25,
        QtDuplicate = 26,
        QtUnselectAll = 27,
    };

    LocalisationTools() = delete;

    static bool changeApplicationLanguage(const QString& code);
    static void changeApplicationLanguageByLocale(const QLocale& locale);
    static bool loadDefaultLanguage(const QString& key);

    static QStringList applicationTranslationKeys();
    static QList<QLocale> applicationLanguages();
    static QStringList findLanguagesFromTranslationMask(
        const QString& folder, const QString& prefix);

    static bool currentLanguageMatch(const QString& code);
    static QString labelLanguage(QString code, bool withCode);
    static QString pathFile_QM(const QString& key);

    static bool installTranslator(QTranslator* translator);
    static void clearAppTranslators();

    static QString translateQt(const char* context, const char* text);
    static QString trQtMessages(LocalisationTools::QtMessages message);

private:
    static QTranslator* newTranslator();
    // The English fallback of the family, then a translator of the locale (not installed).
    static QTranslator* loadFamily(const QLocale& locale, const QString& key, bool* loaded);

    // The translators of the current language; children of the application object.
    static QList<QTranslator*> mAppTranslators;
};
