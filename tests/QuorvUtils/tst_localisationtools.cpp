/*
 * Tests how translation files are found and installed, and how languages are named. The executable
 * has two roles: main normally runs the test slots, but in a probe run it calls runProbe, which
 * prints a JSON report. Slots that need a chosen set of files fill a FakeInstall, start the probe
 * in it and compare the report; the others use the build's language files in this process. Those
 * share the installed translators and the default QLocale, so slots that depend on a language set
 * it themselves first.
 */
#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "FakeInstall.h"
#include "LocalisationTools.h"
#include "LocalizationUtils.h"
#include "LogUtils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "VerdantoIdentity.h"

#include <algorithm>
#include <cstdio>

namespace {

// Works on a copy. It is used where the order of the translation keys is not part of what is being
// checked.
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList localeNames(const QList<QLocale>& locales)
{
    QStringList names;
    for (const QLocale& locale : locales) {
        names << locale.name();
    }
    return names;
}

// Looks a text up in the "Demo" context used by the demo_*.qm fixtures. When no installed
// translator knows it, Qt returns the source text itself, so demo("farewell") can answer
// "farewell".
QString demo(const char* text)
{
    return QCoreApplication::translate("Demo", text);
}

// A Qt message handler is a plain function and cannot capture variables, so the probe's array is
// reached through this pointer. It stays null in a normal test run.
QJsonArray* sProbeDebugLines = nullptr;

void keepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Only debug messages that contain ERROR are kept. Once installed, the handler replaces Qt's
    // default output, so other messages are dropped.
    if (type == QtDebugMsg && sProbeDebugLines && text.contains(QStringLiteral("ERROR"))) {
        sProbeDebugLines->append(text);
    }
}

// Run as a copy of this executable in a throw-away installation: reports the families and
// languages found there and, when asked, the outcome of one language change with what it
// wrote on the debug channel.
int runProbe(int argc, char* argv[])
{
    TestSupport::setVerdantoIdentity();
    QCoreApplication app(argc, argv);
    QJsonArray debugLines;
    sProbeDebugLines = &debugLines;
    qInstallMessageHandler(keepDebugLine);
    QJsonArray logs;
    // The direct connection runs the lambda while the signal is being emitted. The probe never
    // starts an event loop, so a queued call would not arrive. Entries read as type number, blank,
    // trimmed text, for example "1 ERROR reading : ...", and missingEnglishFileIsLogged relies on
    // that form.
    QObject::connect(
        LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, &app,
        [&logs](LogUtils::LogType type, const QString& text, const QString&) {
            logs.append(QString::number(int(type)) + QLatin1Char(' ') + text.trimmed());
        },
        Qt::DirectConnection);

    QJsonObject answer;
    answer.insert("keys",
        QJsonArray::fromStringList(sorted(LocalisationTools::applicationTranslationKeys())));
    answer.insert("languages",
        QJsonArray::fromStringList(localeNames(LocalisationTools::applicationLanguages())));
    answer.insert("systemCode", LocalizationUtils::currentSystemLangCode());
    // Tests whether the variable exists, not whether it has content: an empty code is a valid
    // request for the system language, while an absent variable means that only the lists are
    // wanted.
    if (qEnvironmentVariableIsSet("VERDANTO_PROBE_LANGUAGE")) {
        const QString code = qEnvironmentVariable("VERDANTO_PROBE_LANGUAGE");
        // The change comes first because the locale and the texts read after it show its effect.
        answer.insert("result", LocalisationTools::changeApplicationLanguage(code));
        answer.insert("locale", QLocale().name());
        answer.insert("greeting", demo("greeting"));
        answer.insert("farewell", demo("farewell"));
        answer.insert("cancel", LocalisationTools::trQtMessages(LocalisationTools::QtCancel));
    }
    // Inserted last, since the object takes a copy of the array: anything logged after this point
    // would be missing from the report.
    answer.insert("logs", logs);
    answer.insert("debugLines", debugLines);
    std::fputs(QJsonDocument(answer).toJson().constData(), stdout);
    return 0;
}

// Creates an empty file, or empties an existing one. That is enough where only the file name
// counts, and it also serves as a translation file that cannot be loaded.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

bool copyInto(const QString& folder, const QString& source)
{
    // Keeps the file name, from which family and language are derived. QFile::copy does not
    // overwrite, so naming a file twice makes this fail.
    return QFile::copy(source, folder + QLatin1Char('/') + QFileInfo(source).fileName());
}

// Gives a throw-away installation a languages folder with copies of the build's files and of
// the test's own fixtures.
bool fillLanguages(const TestSupport::FakeInstall& fake, std::initializer_list<const char*> built,
    std::initializer_list<const char*> fixtures)
{
    // Stops at the first failure and may leave the folder partly filled, so callers check the
    // result before they start the probe.
    if (!fake.isValid() || !fake.createDataFolder(QStringLiteral("languages"))) {
        return false;
    }
    const QString languages = fake.dataFolder() + QStringLiteral("/languages");
    for (const char* name : built) {
        if (!copyInto(languages, QStringLiteral(LANGUAGES_DIR "/") + QLatin1String(name))) {
            return false;
        }
    }
    for (const char* name : fixtures) {
        if (!copyInto(
                languages, QStringLiteral(LOCALISATION_FIXTURE_DIR "/") + QLatin1String(name))) {
            return false;
        }
    }
    return true;
}

QJsonObject switchInProbe(const TestSupport::FakeInstall& fake, const QString& code,
    QProcessEnvironment env = QProcessEnvironment())
{
    // The variable is set even when the code is empty, which is how the probe tells "system
    // language" from "no change asked". The environment was passed by value, so the caller's own
    // stays as it was.
    env.insert(QStringLiteral("VERDANTO_PROBE_LANGUAGE"), code);
    return fake.run(env);
}

// Counts the language-change events that installing a translator sends to the application.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter installed on the application object sees events sent to other objects too. The
        // comparison keeps only those meant for the application itself.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            ++count;
        }
        // The base class answers false, so the event is counted but still delivered.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestLocalisationTools : public QObject {
    Q_OBJECT

private slots:
    void buildPlacesOurAndQtLanguagesInTheDataFolder()
    {
        QCOMPARE(ApplicationUtils::pathLanguages(), QStringLiteral(LANGUAGES_DIR "/"));
        // For our own family the lookup must answer with the same folder.
        QCOMPARE(LocalisationTools::pathFile_QM(QStringLiteral("app_")),
            ApplicationUtils::pathLanguages());
        const QStringList keys = LocalisationTools::applicationTranslationKeys();
        QCOMPARE(sorted(keys),
            QStringList() << "app_"
                          << "qtbase_");
        // The languages offered come from the app_ files alone. Qt's German file is there too, as
        // the "only Qt's file" row below shows, yet German is not listed.
        QCOMPARE(localeNames(LocalisationTools::applicationLanguages()),
            QStringList() << "en_US"
                          << "fr_FR");
    }

    void switchingLanguageTranslatesOwnAndQtTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("duplicate");
        QTest::newRow("French") << "fr"
                                << "fr_FR"
                                << "Annuler" << QString::fromUtf8("À propos de Verdanto")
                                << "Dupliquer";
        QTest::newRow("English") << "en"
                                 << "en_US"
                                 << "Cancel"
                                 << "About Verdanto"
                                 << "Duplicate";
        // Qt's texts exist in German, ours do not: they stay in their English wording.
        QTest::newRow("only Qt's file")
            << "de"
            << "de_DE"
            << "Abbrechen" << QString::fromUtf8("Über Verdanto") << "Duplicate";
        // Rows run in the order they are added, so this one switches from German and shows that
        // the earlier translators do not linger.
        QTest::newRow("French back again")
            << "fr"
            << "fr_FR"
            << "Annuler" << QString::fromUtf8("À propos de Verdanto") << "Dupliquer";
    }

    void switchingLanguageTranslatesOwnAndQtTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, cancel);
        QFETCH(QString, about);
        QFETCH(QString, duplicate);
        LanguageChangeCounter counter;
        // The filter is in place only around the switch, so events from other steps are not
        // counted. Qt sends these events directly, so no event loop is needed.
        qApp->installEventFilter(&counter);
        QVERIFY(LocalisationTools::changeApplicationLanguage(code));
        qApp->removeEventFilter(&counter);
        // Each translator installed sends its own event, so the exact number depends on the files
        // present; at least one proves that widgets would be told.
        QVERIFY(counter.count > 0);
        QCOMPARE(QLocale().name(), locale);
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtCancel), cancel);
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtAbout), about);
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtDuplicate), duplicate);
        QVERIFY(LocalisationTools::currentLanguageMatch(code));
    }

    void unknownLanguageInstallsSystemLanguageAndKeepsLocale()
    {
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
        // The call reports failure and leaves the default locale at French, yet the translators
        // have been exchanged: texts now follow the system language.
        QVERIFY(!LocalisationTools::changeApplicationLanguage(QStringLiteral("xx")));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        // The system locale of the tests is C: the English wording answers.
        QCOMPARE(
            LocalisationTools::trQtMessages(LocalisationTools::QtCancel), QStringLiteral("Cancel"));
        // The second text is one of our own and has a French wording, so it shows that our
        // translator was exchanged as well as Qt's.
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtUnselectAll),
            QStringLiteral("Unselect All"));
    }

    void emptyCodeInstallsSystemLanguage()
    {
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
        // Proves that the French text was active first; without this the English answer further
        // down could simply mean that nothing had ever been installed.
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtUnselectAll),
            QString::fromUtf8("Tout désélectionner"));
        // In contrast to an unknown code, an empty one counts as success. The default locale is
        // left at fr_FR in both cases.
        QVERIFY(LocalisationTools::changeApplicationLanguage(QString()));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtUnselectAll),
            QStringLiteral("Unselect All"));
    }

    void clearingTranslatorsRestoresSourceWording()
    {
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
        LocalisationTools::clearAppTranslators();
        QCOMPARE(
            LocalisationTools::trQtMessages(LocalisationTools::QtCancel), QStringLiteral("Cancel"));
        // The translators are children of the application object. Finding none shows that they
        // were deleted and not merely uninstalled.
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), 0);
    }

    void currentLanguageMatchesCodeOrLanguagePart_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("matches");
        QTest::newRow("language, other case") << "FR" << true;
        QTest::newRow("whole name, other case") << "fr_fr" << true;
        // A match needs the whole language part or the whole locale name. With fr_FR active, "f"
        // and "fr_" are neither, and an empty code matches nothing.
        QTest::newRow("prefix of the language") << "f" << false;
        QTest::newRow("trailing separator") << "fr_" << false;
        QTest::newRow("other language") << "en" << false;
        QTest::newRow("empty") << "" << false;
    }

    void currentLanguageMatchesCodeOrLanguagePart()
    {
        QFETCH(QString, code);
        QFETCH(bool, matches);
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
        QCOMPARE(LocalisationTools::currentLanguageMatch(code), matches);
    }

    void qtStandardTextsInEnglish()
    {
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("en")));
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtPreferences),
            QStringLiteral("Preferences..."));
        // The application name is part of this text, so it depends on the identity that main sets
        // before the slots run.
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtQuit),
            QStringLiteral("Quit Verdanto"));
        QCOMPARE(
            LocalisationTools::trQtMessages(LocalisationTools::QtNext), QStringLiteral("&Next >"));
        // The placeholder stays in the text for the caller to fill in.
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtConfirmDelete),
            QStringLiteral("Are you sure you want to delete '%1'?"));
        // Values 0 to 27 must each have a text, and 28, the first beyond them, must give an empty
        // one. Adding a message means raising both limits.
        for (int value = 0; value <= 27; ++value) {
            QVERIFY2(
                !LocalisationTools::trQtMessages(LocalisationTools::QtMessages(value)).isEmpty(),
                qPrintable(QString::number(value)));
        }
        QCOMPARE(LocalisationTools::trQtMessages(LocalisationTools::QtMessages(28)), QString());
    }

    void languageLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withCode");
        QTest::addColumn<QString>("label");
        QTest::newRow("French with code") << "fr" << true << QString::fromUtf8("Français (fr)");
        QTest::newRow("German") << "de" << false << "Deutsch";
        // The country is left out of the label, and the language's own name starts with a capital.
        QTest::newRow("with country") << "pt_BR" << false << QString::fromUtf8("Português");
        // A code the locale database does not know is its own name, given once.
        QTest::newRow("unknown code") << "xx" << true << "xx";
        QTest::newRow("unknown code without it") << "ay" << false << "ay";
        // An empty code gives an empty label, without a stray pair of brackets even though the
        // code was asked for.
        QTest::newRow("no code") << "" << true << "";
    }

    void languageLabels()
    {
        QFETCH(QString, code);
        QFETCH(bool, withCode);
        QFETCH(QString, label);
        QCOMPARE(LocalisationTools::labelLanguage(code, withCode), label);
        // Both classes offer this label and have to agree on every row.
        QCOMPARE(LocalizationUtils::labelLanguage(code, withCode), label);
    }

    void languageNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("country");
        QTest::newRow("language only: English name") << "fr"
                                                     << "French"
                                                     << "French"
                                                     << "";
        // The form of the code picks the language of the name: "fr" alone gives the English
        // "French", "fr_FR" the native "français". englishLanguageName answers in English for
        // both.
        QTest::newRow("with country: native, not capitalised")
            << "fr_FR" << QString::fromUtf8("français") << "French"
            << "France";
        QTest::newRow("unknown: the code") << "ht"
                                           << "ht"
                                           << "ht"
                                           << "";
        QTest::newRow("unknown with a country: no country") << "xx_YY"
                                                            << "xx_YY"
                                                            << "xx_YY"
                                                            << "";
    }

    void languageNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, country);
        QCOMPARE(LocalizationUtils::isoLangCodeToString(code), name);
        QCOMPARE(LocalizationUtils::englishLanguageName(code), english);
        QCOMPARE(LocalizationUtils::englishCountryName(code), country);
    }

    void languagesOfAPrefixInNameOrderIgnoringCase()
    {
        QTemporaryDir dir;
        // The last three must be left out: "apple.qm" lacks the underscore of the mask,
        // "qtbase_de.qm" has another prefix, and "app_es.qm.bak" does not end in .qm.
        for (const char* name : { "app_pt_BR.qm", "app_Ga.qm", "app_fr.qm", "app_en.qm", "apple.qm",
                 "qtbase_de.qm", "app_es.qm.bak" }) {
            QVERIFY(touch(dir.filePath(QString::fromLatin1(name))));
        }
        // The list comes back sorted without regard to case; a case-sensitive sort would put "Ga"
        // first.
        QCOMPARE(
            LocalisationTools::findLanguagesFromTranslationMask(dir.path(), QStringLiteral("app_")),
            QStringList() << "en"
                          << "fr"
                          << "Ga"
                          << "pt_BR");
    }

    void familiesFromFileNames_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("languages");
        // "qt_fr.qm" yields no "qt_" family, while "qtbase_" and, in the next row, "qt_help_" are
        // families of their own.
        QTest::newRow("ours, Qt's, and qt_ left out")
            << QStringList { "app_en.qm", "app_fr.qm", "qtbase_fr.qm", "qt_fr.qm" }
            << QStringList { "app_", "qtbase_" } << QStringList { "en_US", "fr_FR" };
        // Only app_ files add languages, so zh_TW from Qt's file is not listed. "readme.qm" has no
        // underscore and forms no family.
        QTest::newRow("countries, own family, no separator")
            << QStringList { "app_pt_BR.qm", "qtbase_zh_TW.qm", "qt_help_fr.qm", "readme.qm" }
            << QStringList { "app_", "qt_help_", "qtbase_" } << QStringList { "pt_BR" };
        // A three-letter language with a country must be split after "app_" and not inside the
        // locale name. The "qtbase_" key is reported although no such file exists.
        QTest::newRow("locale name longer than the short tail")
            << QStringList { "app_fil_PH.qm" } << QStringList { "app_", "qtbase_" }
            << QStringList { "fil_PH" };
        // Even an empty folder reports Qt's own family, but no languages.
        QTest::newRow("empty folder")
            << QStringList() << QStringList { "qtbase_" } << QStringList();
    }

    void familiesFromFileNames()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, languages);
        TestSupport::FakeInstall fake;
        QVERIFY(fake.isValid());
        QVERIFY(fake.createDataFolder(QStringLiteral("languages")));
        for (const QString& file : files) {
            // Empty files will do, because families and languages are read from the file names.
            QVERIFY(touch(fake.dataFolder() + "/languages/" + file));
        }
        // No language is asked for, so the probe reports the lists and leaves the translators
        // alone.
        const QJsonObject answer = fake.run();
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.value("keys").toVariant().toStringList(), keys);
        QCOMPARE(answer.value("languages").toVariant().toStringList(), languages);
    }

    void chosenLanguageIsLayeredOverEnglish()
    {
        TestSupport::FakeInstall fake;
        // The French demo file has the greeting but not the farewell, so one lookup is answered in
        // French and the other falls through to the English file beneath it.
        QVERIFY(fillLanguages(
            fake, { "app_en.qm", "app_fr.qm", "qtbase_fr.qm" }, { "demo_en.qm", "demo_fr.qm" }));
        const QJsonObject answer = switchInProbe(fake, QStringLiteral("fr"));
        // Checked before the single values: an absent key reads as false or empty text, which
        // would hide that the probe gave no answer at all.
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("locale").toString(), QStringLiteral("fr_FR"));
        QCOMPARE(answer.value("greeting").toString(), QStringLiteral("Bonjour"));
        QCOMPARE(answer.value("farewell").toString(), QStringLiteral("Goodbye"));
        QCOMPARE(answer.value("cancel").toString(), QStringLiteral("Annuler"));
        // qtbase_en.qm is absent here too, and Qt's English needs no file: nothing is logged.
        QCOMPARE(answer.value("logs").toArray(), QJsonArray());
    }

    void missingEnglishFileIsLogged()
    {
        TestSupport::FakeInstall fake;
        // The demo family has its French file but no English one, which is the only thing wrong in
        // this installation.
        QVERIFY(fillLanguages(fake, {}, { "demo_fr.qm" }));
        const QJsonObject answer = switchInProbe(fake, QStringLiteral("fr"));
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("greeting").toString(), QStringLiteral("Bonjour"));
        // With no English layer underneath, the text missing in French comes back as its source
        // key. The switch still counts as successful.
        QCOMPARE(answer.value("farewell").toString(), QStringLiteral("farewell"));
        const QJsonArray logs = answer.value("logs").toArray();
        QCOMPARE(logs.size(), 1);
        const QString log = logs.at(0).toString();
        // The number in front is the log type that runProbe writes before each message.
        QVERIFY2(log.startsWith(QStringLiteral("1 ")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("ERROR reading : ") + fake.dataFolder()
                     + "/languages/demo_en.qm"),
            qPrintable(log));
    }

    void emptyCodeFollowsAFrenchSystem()
    {
        TestSupport::FakeInstall fake;
        QVERIFY(fillLanguages(fake, { "app_en.qm", "app_fr.qm", "qtbase_fr.qm" }, {}));
        QProcessEnvironment env;
        // LC_ALL takes precedence over the other locale variables, so the machine running the test
        // has no influence on the probe's system language.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        const QJsonObject answer = switchInProbe(fake, QString(), env);
        QVERIFY(!answer.isEmpty());
        // The system code is reported in lower case throughout, unlike QLocale names such as
        // fr_FR.
        QCOMPARE(answer.value("systemCode").toString(), QStringLiteral("fr_fr"));
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("cancel").toString(), QStringLiteral("Annuler"));
    }

    // A system language the installation has no file for keeps the English texts, as a
    // first start with no interface language chosen does: nothing is an error there.
    void systemLanguageWithoutAFileIsNoError_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("C locale") << "C.UTF-8";
        QTest::newRow("German, no German file") << "de_DE.UTF-8";
    }

    void systemLanguageWithoutAFileIsNoError()
    {
        QFETCH(QString, system);
        TestSupport::FakeInstall fake;
        // English and French are present but nothing for German, not even Qt's file, so both rows
        // have to end with the English texts.
        QVERIFY(fillLanguages(fake, { "app_en.qm", "app_fr.qm", "qtbase_fr.qm" }, {}));
        QProcessEnvironment env;
        env.insert(QStringLiteral("LC_ALL"), system);
        const QJsonObject answer = switchInProbe(fake, QString(), env);
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("cancel").toString(), QStringLiteral("Cancel"));
        // Load failures can show up on the debug channel or in the logger, so both are checked for
        // silence.
        QCOMPARE(answer.value("debugLines").toArray(), QJsonArray());
        QCOMPARE(answer.value("logs").toArray(), QJsonArray());
    }

    // Qt's own English file is empty; installing it is no fault.
    void choosingEnglishLogsNothing()
    {
        TestSupport::FakeInstall fake;
        // This installation includes qtbase_en.qm, so the file really is installed, unlike in the
        // layering test above, where it is absent.
        QVERIFY(
            fillLanguages(fake, { "app_en.qm", "app_fr.qm", "qtbase_en.qm", "qtbase_fr.qm" }, {}));
        const QJsonObject answer = switchInProbe(fake, QStringLiteral("en"));
        QVERIFY(!answer.isEmpty());
        QCOMPARE(answer.value("result").toBool(), true);
        QCOMPARE(answer.value("locale").toString(), QStringLiteral("en_US"));
        QCOMPARE(answer.value("logs").toArray(), QJsonArray());
        QCOMPARE(answer.value("debugLines").toArray(), QJsonArray());
    }

    void fileOfTheSystemLanguageThatDoesNotLoadIsReported()
    {
        TestSupport::FakeInstall fake;
        QVERIFY(fillLanguages(fake, { "app_en.qm", "qtbase_fr.qm" }, {}));
        // An empty file has the right name and is therefore found, but it holds no translations
        // that Qt could load.
        QVERIFY(touch(fake.dataFolder() + QStringLiteral("/languages/app_fr.qm")));
        QProcessEnvironment env;
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        const QJsonObject answer = switchInProbe(fake, QString(), env);
        QVERIFY(!answer.isEmpty());
        // The broken file does not stop the rest: Qt's French file is still installed and answers.
        QCOMPARE(answer.value("cancel").toString(), QStringLiteral("Annuler"));
        const QJsonArray lines = answer.value("debugLines").toArray();
        // Exactly one message is expected, naming the family whose file failed.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).toString().startsWith(QStringLiteral(" ERROR load lang =app_ ")),
            qPrintable(lines.at(0).toString()));
    }
};

int main(int argc, char* argv[])
{
    // FakeInstall starts a copy of this very executable, so a probe run has to be recognised
    // before anything else; otherwise the copy would run the tests again. The branch also comes
    // before the QApplication because runProbe creates its own application object and a process
    // may hold only one.
    if (TestSupport::FakeInstall::isProbeRun()) {
        return runProbe(argc, argv);
    }
    TestSupport::setVerdantoIdentity();
    QApplication app(argc, argv);
    TestLocalisationTools test;
    // The exit code is the number of failed checks, so zero means success. This hand-written main
    // replaces QTEST_MAIN, which leaves no room for the probe branch.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localisationtools.moc"
