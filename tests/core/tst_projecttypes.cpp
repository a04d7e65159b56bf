/*
 * Tests the registry of project types and what each type reports about itself: its texts, the
 * files it accepts and the clean-up of a translated answer. The look-ups go through the static
 * ProjectConfigFactory, so the tests share one registry. Qt Test runs the slots in the order of
 * their declaration, and the two that alter the registry therefore stand last. After
 * cleanEmptiesTheRegistry() a look-up gives null, and tests that use its result directly could no
 * longer run.
 */
#include "ProjectConfigBase.h"
#include "ProjectConfigFactory.h"
#include "ProjectConfig_GenericWebsite.h"
#include "ProjectConfig_Qt.h"
#include "ProjectConfig_SphinxDoc.h"

#include <QtTest>

// The three project types as the start-up routines register them.
class TestProjectTypes : public QObject {
    Q_OBJECT

private slots:
    void registeredAtStartUpInKeyOrder();
    void lookUpIsExactCase();
    void typeTraits_data();
    void typeTraits();
    void acceptedFiles_data();
    void acceptedFiles();
    void sphinxCleanUpRemovesTheBlankAfterTheRole_data();
    void sphinxCleanUpRemovesTheBlankAfterTheRole();
    void unknownKeyGivesAnErrorText();
    void registeringAgainReplacesTheObject();
    void cleanEmptiesTheRegistry();
};

void TestProjectTypes::registeredAtStartUpInKeyOrder()
{
    // The exact list is compared, so a newly registered type has to be added here, and the count
    // of 3 in registeringAgainReplacesTheObject() has to follow.
    QCOMPARE(ProjectConfigFactory::keys(),
        QStringList({ QStringLiteral("qt_ts"), QStringLiteral("sphinx_po"),
            QStringLiteral("web_generic_po") }));
    QStringList keys;
    // Each object must report the key under which it is registered, and configs() must run in the
    // same order as keys().
    for (const ProjectConfigBase* config : ProjectConfigFactory::configs()) {
        keys.append(config->key());
    }
    QCOMPARE(keys, ProjectConfigFactory::keys());
}

void TestProjectTypes::lookUpIsExactCase()
{
    // Keys are not folded to lower case here, so a key in capitals finds nothing. The error
    // argument is optional.
    QVERIFY(ProjectConfigFactory::getProjectType(QStringLiteral("QT_TS")) == nullptr);
    const ProjectConfigBase* qt = ProjectConfigFactory::getProjectType(QStringLiteral("qt_ts"));
    // The cast also fails on null, so this line checks both that the type was found and that it
    // has the right class.
    QVERIFY(dynamic_cast<const ProjectConfig_Qt*>(qt));
}

void TestProjectTypes::typeTraits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("usesPo");
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("defaultName");
    // Website and Sphinx share the PO setting and the extensions; key, icon, label and default
    // name tell them apart.
    QTest::newRow("website") << "web_generic_po" << true << QStringList({ "pot", "po" })
                             << ":/project_types/icon_website.png"
                             << "Website and Web Application (.po & .pot)"
                             << "My Website project";
    QTest::newRow("qt") << "qt_ts" << false << QStringList({ "ts" })
                        << ":/project_types/icon_qt.png"
                        << "Qt Application (.ts)"
                        << "My Qt project";
    QTest::newRow("sphinx") << "sphinx_po" << true << QStringList({ "pot", "po" })
                            << ":/project_types/icon_sphinx_doc.png"
                            << "Sphinx doc (.po & .pot)"
                            << "My Sphinx project";
}

void TestProjectTypes::typeTraits()
{
    QFETCH(QString, key);
    const ProjectConfigBase* config = ProjectConfigFactory::getProjectType(key);
    QVERIFY(config);
    QCOMPARE(config->key(), key);
    // QTEST fetches the expected value from the named column itself, which is why only the key is
    // fetched above.
    QTEST(config->usePO_Files(), "usesPo");
    QTEST(config->acceptedExtensionInputFiles(), "extensions");
    QTEST(config->inf().icon(), "icon");
    QTEST(config->inf().label(), "label");
    QTEST(config->defaultNameProject(), "defaultName");
}

void TestProjectTypes::acceptedFiles_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("po") << "web_generic_po"
                        << "/a/b/fr.po" << true;
    QTest::newRow("pot") << "sphinx_po"
                         << "/a/b/app.pot" << true;
    // The extension is compared with its case: "PO" is not "po".
    QTest::newRow("capital PO") << "web_generic_po"
                                << "/a/b/fr.PO" << false;
    QTest::newRow("ts in po project") << "sphinx_po"
                                      << "/a/app.ts" << false;
    QTest::newRow("ts") << "qt_ts"
                        << "/a/app_fr.ts" << true;
    // The whole name equals the extension, but without a dot there is no extension to match.
    QTest::newRow("file named ts") << "qt_ts"
                                   << "/a/ts" << false;
    // Only the file name counts. A search for the last dot in the whole path would find the one in
    // "a.ts" and look at "ts/readme".
    QTest::newRow("dot in folder only") << "qt_ts"
                                        << "/a.ts/readme" << false;
    QTest::newRow("po in qt project") << "qt_ts"
                                      << "/a/fr.po" << false;
}

void TestProjectTypes::acceptedFiles()
{
    QFETCH(QString, key);
    QFETCH(QString, path);
    // The result is used without a null check, so each row needs a registered key.
    QTEST(ProjectConfigFactory::getProjectType(key)->isValidFileToTranslate(path), "accepted");
}

void TestProjectTypes::sphinxCleanUpRemovesTheBlankAfterTheRole_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    // Only the blank behind the opening backtick goes. The two blanks before "ici" stay, so this
    // is no general trimming of white space.
    QTest::newRow("blank after role") << "sphinx_po"
                                      << "Voir :doc:` Titre <chemin>`  ici"
                                      << "Voir :doc:`Titre <chemin>`  ici";
    QTest::newRow("no blank") << "sphinx_po"
                              << "Voir :doc:`Titre`"
                              << "Voir :doc:`Titre`";
    // Every role in the text is treated, not just the first, while the blank that follows the
    // closing backtick of "a" is kept.
    QTest::newRow("two roles") << "sphinx_po"
                               << ":doc:` a` et :doc:` b`"
                               << ":doc:`a` et :doc:`b`";
    // The same input as in a Sphinx text comes back unchanged, as the clean-up belongs to that
    // type alone.
    QTest::newRow("website keeps it") << "web_generic_po"
                                      << ":doc:` a`"
                                      << ":doc:` a`";
    QTest::newRow("qt keeps it") << "qt_ts"
                                 << ":doc:` a`"
                                 << ":doc:` a`";
}

void TestProjectTypes::sphinxCleanUpRemovesTheBlankAfterTheRole()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    QTEST(ProjectConfigFactory::getProjectType(key)->cleanResultTranslation(answer), "stored");
}

void TestProjectTypes::unknownKeyGivesAnErrorText()
{
    QString error;
    QVERIFY(ProjectConfigFactory::getProjectType(QStringLiteral("android_xml"), &error) == nullptr);
    // The message has to name the key that was asked for, so that the user can see which type is
    // missing.
    QVERIFY2(error.contains(QStringLiteral("android_xml")), qPrintable(error));

    // Emptied first, so that the last check shows that a successful look-up writes no text of its
    // own.
    error.clear();
    QVERIFY(ProjectConfigFactory::getProjectType(QStringLiteral("qt_ts"), &error));
    QVERIFY(error.isEmpty());
}

void TestProjectTypes::registeringAgainReplacesTheObject()
{
    // Created on the heap because the registry still holds the pointer after this test has
    // returned.
    auto* replacement = new ProjectConfig_Qt();
    ProjectConfigFactory::initPlugin(ProjectConfig_Qt::KEY, replacement);
    QCOMPARE(ProjectConfigFactory::getProjectType(QStringLiteral("qt_ts")), replacement);
    // Three as before: the second registration took over the entry of its key instead of adding
    // one.
    QCOMPARE(ProjectConfigFactory::keys().size(), 3);
}

void TestProjectTypes::cleanEmptiesTheRegistry()
{
    ProjectConfigFactory::clean();
    QVERIFY(ProjectConfigFactory::configs().isEmpty());
    // Looking up a key in the emptied registry is allowed and gives null.
    QVERIFY(ProjectConfigFactory::getProjectType(QStringLiteral("qt_ts")) == nullptr);
}

// A core application is enough, since icons are compared as path texts and no image is loaded.
QTEST_GUILESS_MAIN(TestProjectTypes)
#include "tst_projecttypes.moc"
