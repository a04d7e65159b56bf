/*
 * Checks the TS translation catalogues against the source code, then looks texts up in the
 * compiled English one. The set-up step lists the catalogues and has a script regenerate them in a
 * temporary folder, and the list then gives the per-catalogue tests one row per file. Two of these
 * parse TS files into message lists: one compares message keys with the regenerated copy, the
 * other looks at translations and placeholders. A third runs lrelease on the file. The two English
 * tests leave the list aside and load app_en.qm from LANGUAGES_DIR.
 */
#include "GettextTools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One live message of a TS file, as readCatalogue() fills it.
struct CatalogueMessage {
    QString key; // context, source text and disambiguation: what a lookup matches on
    QString source;
    QStringList translations; // the one translation, or every plural form
    bool unfinished = false;
};

// Builds the text by which two catalogues are compared and messages are reported. "Open" in
// context Main gives "Main | Open"; with the disambiguation "verb" it gives "Main | Open | verb",
// so the two count as different messages.
QString keyOf(const QString& context, const QString& source, const QString& comment)
{
    return context + QLatin1String(" | ") + source
        + (comment.isEmpty() ? QString() : QLatin1String(" | ") + comment);
}

// The text of a <translation>, or its plural forms; ends on its end tag.
QStringList readTranslation(QXmlStreamReader& xml)
{
    // The reader must stand on the translation's start tag. Once a plural form is found, the loose
    // text is dropped, as it is then just the line breaks and indentation between the forms.
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            break; // a plural form is read whole, so this end tag is the translation's
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            // Both branches consume the child up to its own end tag. Without that, the child's end
            // tag would stop the loop early and leave the reader inside the translation.
            if (xml.name() == QLatin1String("numerusform"))
                forms << xml.readElementText();
            else
                xml.skipCurrentElement();
        }
    }
    // An empty translation comes back as a list holding one empty string, not as an empty list;
    // the test for untranslated messages relies on this.
    return forms.isEmpty() ? QStringList { text } : forms;
}

// The live messages of a TS file; obsolete and vanished ones are never compiled.
QList<CatalogueMessage> readCatalogue(const QString& path, QString* error)
{
    // The error text is written on failure alone and never cleared, so the caller passes an empty
    // string. After an XML error the messages read up to that point are still returned, so the
    // error has to be checked before the list is used.
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement() returns false at the end tag of the element it is in. Each nested
    // loop therefore ends with its own element, provided that each child is read or skipped whole.
    while (xml.readNextStartElement()) {
        // Going on without skipping steps into the root, so the next turn of the same loop meets
        // the children of TS.
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // The name applies to the messages that follow it, so it has to come before them
                // in its context, as it does in files written by lupdate.
                context = xml.readElementText();
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            CatalogueMessage message;
            QString comment;
            QString type;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translations = readTranslation(xml);
                } else {
                    xml.skipCurrentElement();
                }
            }
            // The type is an attribute of the translation, not of the message, so it is known only
            // after the children have been read.
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            message.key = keyOf(context, message.source, comment);
            message.unfinished = type == QLatin1String("unfinished");
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: line %2: %3")
                     .arg(path)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString());
    return messages;
}

// The placeholders a translation must keep: %1 to %99, their localised form, %n.
QStringList placeholdersOf(const QString& text)
{
    // Up to two digits belong to the number, so "%12" is one placeholder and not "%1" followed by
    // a 2.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    // Sorting lets a translation reorder its placeholders: "%n of %1" and "%1: %n" both give "%1",
    // "%n". Repeats are kept, so using %1 twice where the source has it once counts as a change,
    // and so does "%L1" in place of "%1".
    found.sort();
    return found;
}

} // namespace

// The interface catalogues of res/languages hold every text the code gives to tr(), each
// translated; scripts/update-translations.sh is how they are brought up to date.
class TestAppCatalogues : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everySourceTextOfTheCodeIsInTheCatalogue_data();
    void everySourceTextOfTheCodeIsInTheCatalogue();
    void everyMessageIsTranslatedWithItsPlaceholders_data();
    void everyMessageIsTranslatedWithItsPlaceholders();
    void lreleaseCompilesTheCatalogueWithoutWarnings_data();
    void lreleaseCompilesTheCatalogueWithoutWarnings();
    void englishShowsTheCodesOwnTexts_data();
    void englishShowsTheCodesOwnTexts();
    void englishWordsTheKeyTexts_data();
    void englishWordsTheKeyTexts();

private:
    void addCatalogueRows();

    // Receives the regenerated TS files and the .qm files of the lrelease test; the folder is
    // deleted with the test object.
    QTemporaryDir mRefreshed;
    // File names without a folder, such as "app_fr.ts"; the same name finds the committed file and
    // its regenerated copy.
    QStringList mCatalogues;
};

// QtTest calls this before any data function, so the list is filled by the time rows are made from
// it. A failure here keeps the other tests from running.
void TestAppCatalogues::initTestCase()
{
    QVERIFY(mRefreshed.isValid());
    const QDir languages(QStringLiteral(VERDANTO_SOURCE_DIR "/res/languages"));
    mCatalogues = languages.entryList({ QStringLiteral("app_*.ts") }, QDir::Files, QDir::Name);
    // A catalogue known to exist proves that the folder was found; a wrong path would give an
    // empty list and leave the tests no files to check.
    QVERIFY2(mCatalogues.contains(QStringLiteral("app_fr.ts")), qPrintable(languages.path()));
    // The same lupdate run as a refresh, into copies: the committed files stay as they are.
    QString output;
    QVERIFY2(GettextTools::runTool(QStringLiteral("bash"),
                 { QStringLiteral(VERDANTO_SOURCE_DIR "/scripts/update-translations.sh"),
                     mRefreshed.path() },
                 &output),
        qPrintable(output));
}

// The column name must stay the one that the tests fetch, and the file name doubles as the row
// name, so a failure names its catalogue.
void TestAppCatalogues::addCatalogueRows()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : qAsConst(mCatalogues))
        QTest::newRow(qPrintable(name)) << name;
}

void TestAppCatalogues::everySourceTextOfTheCodeIsInTheCatalogue_data()
{
    addCatalogueRows();
}

void TestAppCatalogues::everySourceTextOfTheCodeIsInTheCatalogue()
{
    QFETCH(QString, name);
    QString error;
    const QList<CatalogueMessage> committed
        = readCatalogue(QStringLiteral(VERDANTO_SOURCE_DIR "/res/languages/") + name, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<CatalogueMessage> fromCode = readCatalogue(mRefreshed.filePath(name), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With no messages from the code, nothing could be missing and the test would pass without
    // having compared anything.
    QVERIFY(!fromCode.isEmpty());

    QSet<QString> present;
    for (const CatalogueMessage& message : committed)
        present.insert(message.key);
    QStringList missing;
    // The comparison goes one way: a key found in the committed file but no longer in the code is
    // not reported.
    for (const CatalogueMessage& message : fromCode) {
        if (!present.contains(message.key))
            missing << message.key;
    }
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("%1 text(s) of the code missing; run "
                                  "scripts/update-translations.sh and translate them:\n")
                       .arg(missing.size())
            + missing.join(QLatin1Char('\n'))));
}

void TestAppCatalogues::everyMessageIsTranslatedWithItsPlaceholders_data()
{
    addCatalogueRows();
}

void TestAppCatalogues::everyMessageIsTranslatedWithItsPlaceholders()
{
    QFETCH(QString, name);
    QString error;
    const QList<CatalogueMessage> messages
        = readCatalogue(QStringLiteral(VERDANTO_SOURCE_DIR "/res/languages/") + name, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList untranslated;
    QStringList placeholdersChanged;
    for (const CatalogueMessage& message : messages) {
        // One empty plural form is enough to make the whole message untranslated.
        const bool empty = std::any_of(message.translations.cbegin(), message.translations.cend(),
            [](const QString& text) { return text.isEmpty(); });
        if (message.unfinished || empty) {
            untranslated << message.key;
            // An untranslated message is listed once and not also reported for the placeholders it
            // lacks.
            continue;
        }
        const QStringList expected = placeholdersOf(message.source);
        // Each plural form must keep the full set, %n included. The first form that differs is
        // reported and ends the loop, so a message appears at most once.
        for (const QString& translation : message.translations) {
            if (placeholdersOf(translation) != expected) {
                placeholdersChanged << message.key + QLatin1String(" => ") + translation;
                break;
            }
        }
    }
    QVERIFY2(untranslated.isEmpty(),
        qPrintable(QStringLiteral("%1 message(s) unfinished or empty:\n").arg(untranslated.size())
            + untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(placeholdersChanged.isEmpty(),
        qPrintable(QStringLiteral("placeholders changed:\n")
            + placeholdersChanged.join(QLatin1Char('\n'))));
}

void TestAppCatalogues::lreleaseCompilesTheCatalogueWithoutWarnings_data()
{
    addCatalogueRows();
}

void TestAppCatalogues::lreleaseCompilesTheCatalogueWithoutWarnings()
{
    QFETCH(QString, name);
    QString output;
    QVERIFY2(GettextTools::runTool(QStringLiteral("lrelease"),
                 { QStringLiteral("-silent"),
                     QStringLiteral(VERDANTO_SOURCE_DIR "/res/languages/") + name,
                     QStringLiteral("-qm"), mRefreshed.filePath(name + QLatin1String(".qm")) },
                 &output),
        qPrintable(output));
    // lrelease can warn and still succeed, so whatever it prints counts as a failure; -silent
    // keeps its usual progress text out of the output.
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
}

// The English catalogue leaves the code's wording alone, so that it shows as written and fits
// where it is laid out; it mends a plain misspelling at most.
void TestAppCatalogues::englishShowsTheCodesOwnTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // The source serves as row name, as lookup key and as expected text.
    const auto asWritten = [](const char* context, const char* source) {
        QTest::newRow(source) << QString::fromLatin1(context) << QString::fromLatin1(source)
                              << QString::fromLatin1(source);
    };
    asWritten("MyAppPreferencesDialog", "Configure API");
    asWritten("MyAppPreferencesDialog", "Translation API settings");
    asWritten("MyAppPreferencesDialog", "Global app settings");
    asWritten("MyAppPreferencesDialog", "Information about your software");
    asWritten("MyAppPreferencesDialog", "Workspace folder");
    asWritten("MyAppPreferencesDialog", "Configure Workspace folder");
    asWritten("AutoTranslationSettingsSheet", "No default ref lang");
    asWritten("AutoTranslationSettingsSheet", "You API key is not filled correctly !");
    asWritten("WorkspaceFolderAppSettingsSheet", "Customize worspace path");
    asWritten("SettingsProjectDialog", "Set output languages");
    asWritten("ProjectManagerDialog", "Create new tr config");
    asWritten("ResetTranslationsDialog",
        "Are you sur you want to continu ? All translation will be removed !");
    asWritten("WidgetMultilangEdition", "This language dont compliant with API");
    asWritten("UpdaterDialog", "Open DMG in finder");
    QTest::newRow("misspelling mended") << "MultiLangTableWidget"
                                        << "Enabled selected languages"
                                        << "Enable selected languages";
}

void TestAppCatalogues::englishShowsTheCodesOwnTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(LANGUAGES_DIR "/app_en.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    // This lookup falls back to the source text when the catalogue has no entry, so an untouched
    // text passes whether it is absent from the catalogue or translated as itself.
    const QString text
        = QCoreApplication::translate(qPrintable(context), source.toUtf8().constData());
    // Removed before the comparison, because a failing QCOMPARE returns at once and would skip a
    // removal placed after it.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(text, shown);
}

// A few source texts are keys, not wording: the English catalogue gives what is shown.
void TestAppCatalogues::englishWordsTheKeyTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("key");
    QTest::newRow("message box title") << "InputValidatorUtils"
                                       << "Title messagebox Input validation error";
    QTest::newRow("updater title") << "UpdaterDialog"
                                   << "Update dialog title";
    QTest::newRow("restart warning") << "ApplicationLanguageWidget"
                                     << "label_warning_restart_after_change";
    QTest::newRow("install confirmation") << "AutoUpdateInstaller"
                                          << "OSX:Up App relauch desc";
    QTest::newRow("file output type") << "InputFileItemDialog"
                                      << "OUTPUT_SAME_FOLDER";
    QTest::newRow("folder output type") << "InputFolderItemDialog"
                                        << "OUTPUT_CUSTOM_FOLDER";
    QTest::newRow("project output type") << "InputFileItemDialog"
                                         << "OUTPUT_CUSTOM_GLOBAL_FOLDER";
}

void TestAppCatalogues::englishWordsTheKeyTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, key);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(LANGUAGES_DIR "/app_en.qm")));
    // Asks the translator directly, without installing it: a missing entry then gives an empty
    // string instead of falling back to the key, and the check below can tell a missing text from
    // one that merely repeats its key.
    const QString text = english.translate(qPrintable(context), key.toUtf8().constData());
    QVERIFY2(!text.trimmed().isEmpty() && text != key, qPrintable(key + " => " + text));
}

// Creates a QCoreApplication, which installing a translator needs, but no GUI application, so the
// test runs without a display.
QTEST_GUILESS_MAIN(TestAppCatalogues)
#include "tst_appcatalogues.moc"
