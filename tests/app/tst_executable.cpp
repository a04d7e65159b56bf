#include <QProcess>
#include <QtTest>

// Drives the real verdanto executable, as a user starts it.
class TestExecutable : public QObject {
    Q_OBJECT

private slots:
    void startsAndReportsItsVersion()
    {
        QProcess process;
        process.start(QStringLiteral(VERDANTO_EXECUTABLE), QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("Verdanto 1.0.8"));
    }

    // Formats and start-up routines register themselves from static initialisers that
    // nothing else references; the static libraries must still bring them in.
    void selfRegisteringCodeIsLinkedIn()
    {
        QProcess nm;
        nm.start(
            QStringLiteral("nm"), { QStringLiteral("-C"), QStringLiteral(VERDANTO_EXECUTABLE) });
        QVERIFY2(nm.waitForFinished(30000), "nm (binutils) must be installed");
        const QByteArray symbols = nm.readAllStandardOutput();
        for (const char* symbol : { " initTS()", " initPO()", " CurrencyUtils::init()",
                 " LogUtilsSingleton::mSingleton", " qInitResources_icon_action_button()",
                 " qInitResources_vazazizevazazez_flags()" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
        for (const char* symbol :
            { " ProjectConfig_Qt::key() const", " ProjectConfig_GenericWebsite::key() const",
                " ProjectConfig_SphinxDoc::key() const", " ProjectConfigFactory::clean()",
                " InputFileEntryData::newInstance()", " InputFolderEntryData::newInstance()",
                " TrPseudoLocalization::init()", " FactoryModuleApiTranslate::initAllPlugins()" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
        for (const char* symbol :
            { " TrApi_Deepl::KEY_PLUGIN", " TrApiSettings_Deepl::mClassCanBeDynamicalyLoaded",
                " AppSettings::instance()", " UserApplicationSettings::mSettings" }) {
            QVERIFY2(symbols.contains(symbol), symbol);
        }
    }
};

QTEST_GUILESS_MAIN(TestExecutable)
#include "tst_executable.moc"
