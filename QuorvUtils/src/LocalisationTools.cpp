/*
 * Switches the application's texts to another language by installing translators for each file
 * family of the languages folder. A switch first deletes the translators of the previous language,
 * then puts an English fallback in place for each family and the chosen language on top, because
 * Qt asks the translator installed last first. mAppTranslators is the shared record of what the
 * next switch has to delete. When no file loads for a requested code, the system locale is used
 * instead. The remaining functions read the available languages from file names and look up
 * standard texts by number.
 */
#include "LocalisationTools.h"

#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "LocalizationUtils.h"
#include "LogUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTranslator>

// A translator that is installed but missing from this list would go on answering after the next
// switch.
QList<QTranslator*> LocalisationTools::mAppTranslators;

namespace {

QString languagesFolder()
{
    return QDir::cleanPath(LocalisationTools::pathFile_QM(QString()));
}

// Whether the languages folder holds a file of the family in the locale's language.
bool hasFileOfLanguage(const QString& key, const QLocale& locale)
{
    const QStringList languages
        = LocalisationTools::findLanguagesFromTranslationMask(languagesFolder(), key);
    for (const QString& language : languages) {
        // Only the language is compared, not the country, so a pt_BR file counts for a pt_PT
        // locale.
        if (QLocale(language).language() == locale.language()) {
            return true;
        }
    }
    return false;
}

struct QtText {
    const char* context;
    const char* text;
};

// The position in this table is the value of the QtMessages enumerator: QtDone is 6 and picks
// "Done" of QWizard. A new text must go in at the same place in both. QT_TRANSLATE_NOOP leaves the
// string as it is and only marks it for Qt's text extraction tool.
const QtText kQtTexts[] = {
    { "MAC_APPLICATION_MENU", "Preferences..." },
    { "MAC_APPLICATION_MENU", "About %1" },
    { "QPlatformTheme", "Ok" },
    { "QPlatformTheme", "Cancel" },
    { "QPlatformTheme", "Close" },
    { "MAC_APPLICATION_MENU", "Quit %1" },
    { "QWizard", "Done" },
    { "QWizard", "&Next >" },
    { "QWizard", "< &Back" },
    { "QShortcut", "Delete" },
    { "QCocoaMenuItem", "Cut" },
    { "QCocoaMenuItem", "Copy" },
    { "QCocoaMenuItem", "Paste" },
    { "QCocoaMenuItem", "Select All" },
    { "QShortcut", "Search" },
    { "QPlatformTheme", "Save" },
    { "QPlatformTheme", "Apply" },
    { "QPlatformTheme", "Reset" },
    { "QFileDialog", "All Files (*)" },
    { "QStandardPaths", "Pictures" },
    { "QFileDialog", "List View" },
    { "QFileDialog", "Detail View" },
    { "QFileDialog", "&Rename" },
    { "QFileDialog", "Delete" },
    { "QFileDialog", "Create New Folder" },
    { "QFileDialog", "Are you sure you want to delete '%1'?" },
    { "LocalisationTools", QT_TRANSLATE_NOOP("LocalisationTools", "Duplicate") },
    { "LocalisationTools", QT_TRANSLATE_NOOP("LocalisationTools", "Unselect All") },
};

} // namespace

// With the application object as parent, translators still alive at exit are deleted along with
// it.
QTranslator* LocalisationTools::newTranslator()
{
    return new QTranslator(QCoreApplication::instance());
}

// The fallback is installed and listed here, but the returned translator is neither: the caller
// must install, list or delete it. The loaded pointer is written without a test, so it must not be
// null.
QTranslator* LocalisationTools::loadFamily(const QLocale& locale, const QString& key, bool* loaded)
{
    // Installed first, so the chosen language installed after it answers first.
    loadDefaultLanguage(key);
    // The key already ends in an underscore, so Qt adds the locale name straight after it: for
    // "app_" and fr_FR it tries app_fr_FR.qm, then falls back to app_fr.qm.
    QTranslator* translator = newTranslator();
    *loaded = translator->load(locale, key, QString(), languagesFolder(), QStringLiteral(".qm"));
    return translator;
}

bool LocalisationTools::loadDefaultLanguage(const QString& key)
{
    QTranslator* translator = newTranslator();
    const bool loaded = translator->load(
        QLocale(QStringLiteral("en")), key, QString(), languagesFolder(), QStringLiteral(".qm"));
    // Built only for the check and the message below; for the key "app_" the name is app_en.qm.
    const QString path = pathFile_QM(key) + key + QStringLiteral("en.qm");
    // Qt ships no English file for its own texts; their source wording is English already.
    if (!loaded && !QFile::exists(path) && !path.endsWith(QLatin1String("qtbase_en.qm"))) {
        LOG_DEFAULT << QStringLiteral("ERROR reading : ") + path;
    }
    // Installed and listed even when nothing was loaded: an empty translator finds no text, so the
    // lookup moves on, and the list makes sure it is deleted later.
    installTranslator(translator);
    mAppTranslators.append(translator);
    return loaded;
}

// Returns true when at least one family loaded for the code, or when the code is empty, which asks
// for the system language. A code without any loadable file also ends in the system language, but
// returns false.
bool LocalisationTools::changeApplicationLanguage(const QString& code)
{
    bool loadedSome = false;
    if (!code.isEmpty()) {
        clearAppTranslators();
        const QStringList keys = applicationTranslationKeys();
        for (const QString& key : keys) {
            bool loaded = false;
            QTranslator* translator = loadFamily(QLocale(code), key, &loaded);
            if (loaded) {
                loadedSome = true;
                // Qt refuses to count an empty file as installed (its own English one holds
                // no text): nothing is missing then.
                if (!installTranslator(translator) && !translator->isEmpty()) {
                    LOG_ERROR << QStringLiteral("installTranslator error ") + pathFile_QM(key) + key
                            + code + QStringLiteral(".qm");
                }
                mAppTranslators.append(translator);
            } else {
                // This translator never reaches the list, so it is deleted here; the English
                // fallback of the family stays.
                delete translator;
            }
        }
    }
    if (loadedSome) {
        // The default locale also drives QLocale() elsewhere, which is what currentLanguageMatch
        // reads.
        QLocale::setDefault(QLocale(code));
        return true;
    }
    // This call clears the list first, so fallbacks installed by a loop that loaded nothing do not
    // pile up.
    changeApplicationLanguageByLocale(QLocale::system());
    return code.isEmpty();
}

void LocalisationTools::changeApplicationLanguageByLocale(const QLocale& locale)
{
    clearAppTranslators();
    const QStringList keys = applicationTranslationKeys();
    for (const QString& key : keys) {
        // The C locale names no language: its texts are the English ones of the fallback.
        if (locale.language() == QLocale::C) {
            // Installs and lists its translator itself, so the rest of the loop body can be
            // skipped.
            loadDefaultLanguage(key);
            continue;
        }
        bool loaded = false;
        QTranslator* translator = loadFamily(locale, key, &loaded);
        if (loaded) {
            installTranslator(translator);
        } else if (translator->filePath().isEmpty() && hasFileOfLanguage(key, locale)) {
            // A language without any file of the family keeps the English texts; only a file
            // that is there and does not load is a fault.
            qDebug().noquote() << QStringLiteral(" ERROR load lang =") + key + QStringLiteral("  ")
                    + translator->language() + QStringLiteral(" file=") + translator->filePath()
                    + QStringLiteral("  res=")
                    + (loaded ? QStringLiteral("true") : QStringLiteral("false"));
        }
        // Listed even if it did not load, so that the next clear deletes it.
        mAppTranslators.append(translator);
    }
}

// Cuts the language off each file name and keeps what is left, up to and including the underscore,
// as the family key. The set merges the languages of one family: app_fr.qm and app_de.qm both give
// "app_".
QStringList LocalisationTools::applicationTranslationKeys()
{
    const QStringList names
        = QDir(pathFile_QM(QString()))
              .entryList(QStringList(QStringLiteral("*.qm")), QDir::Files | QDir::NoDotAndDotDot);
    QSet<QString> keys;
    for (const QString& name : names) {
        int last = name.lastIndexOf(QLatin1Char('_'));
        if (last < 0) {
            continue;
        }
        // A short tail such as "_pt_BR.qm" is a language with its country.
        const int before = last > 0 ? name.lastIndexOf(QLatin1Char('_'), last - 1) : -1;
        // In app_pt_BR.qm the underscores are at 3 and 6 and the length is 12, so 12 - 3 = 9
        // passes and the key is "app_". In qt_help_fr.qm, 13 - 2 = 11 is too long for a language
        // with country, so the key stays "qt_help_".
        if (before >= 0 && name.length() - before <= 9) {
            last = before;
        }
        QString key = name.left(last + 1);
        // Catches languages too long for the length test. For app_fil_PH.qm the test gives 10, but
        // the rest "fil_PH" is a name QLocale gives back unchanged if it knows it, so the key
        // becomes "app_". The test on last matters because a start of -1 would make lastIndexOf
        // search from the end.
        const int earlier = last > 0 ? name.lastIndexOf(QLatin1Char('_'), last - 1) : -1;
        if (earlier >= 0) {
            const QString rest = name.mid(earlier + 1);
            const int dot = rest.indexOf(QLatin1Char('.'));
            const QString language = dot < 0 ? rest : rest.left(dot);
            if (QLocale(language).name() == language) {
                key = name.left(earlier + 1);
            }
        }
        keys.insert(key);
    }
    // Added even when the folder holds no such file, so Qt's own texts are always tried.
    keys.insert(QStringLiteral("qtbase_"));
    keys.remove(QStringLiteral("qt_"));
    // A QSet has no defined order, so callers must not count on the order of the families.
    return keys.values();
}

QList<QLocale> LocalisationTools::applicationLanguages()
{
    QList<QLocale> locales;
    // Only the "app_" family decides which languages are offered; one that has just a Qt file is
    // not listed.
    const QStringList languages
        = findLanguagesFromTranslationMask(pathFile_QM(QString()), QStringLiteral("app_"));
    for (const QString& language : languages) {
        locales.append(QLocale(language));
    }
    return locales;
}

QStringList LocalisationTools::findLanguagesFromTranslationMask(
    const QString& folder, const QString& prefix)
{
    const QStringList names = QDir(folder).entryList(QStringList(prefix + QStringLiteral("*.qm")),
        QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QStringList languages;
    for (const QString& name : names) {
        const QString rest = name.mid(prefix.length());
        // Cuts at the first dot after the prefix, so app_pt_BR.qm gives pt_BR.
        languages.append(rest.left(rest.indexOf(QLatin1Char('.'))));
    }
    return languages;
}

bool LocalisationTools::currentLanguageMatch(const QString& code)
{
    const QString name = QLocale().name();
    // A bare language matches any of its countries, as pt does for pt_BR. The added underscore
    // keeps fi from matching fil_PH.
    return name.compare(code, Qt::CaseInsensitive) == 0
        || name.startsWith(code + QLatin1Char('_'), Qt::CaseInsensitive);
}

QString LocalisationTools::labelLanguage(QString code, bool withCode)
{
    return LocalizationUtils::labelLanguage(code, withCode);
}

// Callers join a file name directly to this path, so it has to end with a separator.
QString LocalisationTools::pathFile_QM(const QString& key)
{
    return ApplicationUtils::pathLanguages();
}

bool LocalisationTools::installTranslator(QTranslator* translator)
{
    return QCoreApplication::installTranslator(translator);
}

void LocalisationTools::clearAppTranslators()
{
    // Qt takes a deleted translator out of the application by itself.
    qDeleteAll(mAppTranslators);
    // qDeleteAll leaves the dead pointers in the list; without this the next call would delete
    // them again.
    mAppTranslators.clear();
}

QString LocalisationTools::translateQt(const char* context, const char* text)
{
    // The -1 says that no count goes with the text. If no translator knows it, Qt returns the
    // source text.
    return QCoreApplication::translate(context, text, nullptr, -1);
}

QString LocalisationTools::trQtMessages(LocalisationTools::QtMessages message)
{
    const int index = int(message);
    if (index < 0 || index >= int(sizeof(kQtTexts) / sizeof(kQtTexts[0]))) {
        return QString();
    }
    const QString text = translateQt(kQtTexts[index].context, kQtTexts[index].text);
    // The name is filled in for these two only; QtConfirmDelete also holds a %1, which is left for
    // the caller.
    if (message == QtAbout || message == QtQuit) {
        return text.arg(CoreApplicationUtils::applicationGuiName());
    }
    return text;
}
