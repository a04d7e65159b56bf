/*
 * Checks which project path ConsoleArgumentsAnalyzer takes from a list of command line arguments.
 * Each row gives a list and the path expected from it, with an empty string when there is none.
 */
#include "ConsoleArgumentsAnalyzer.h"

#include <QtTest>

class TestConsoleArguments : public QObject {
    Q_OBJECT

private slots:
    void projectPath_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("option and path") << QStringList { "verdanto", "-conf", "a.rsl" } << "a.rsl";
        QTest::newRow("last option wins")
            << QStringList { "verdanto", "-conf", "a.rsl", "-conf", "b.rsl" } << "b.rsl";
        // The option is matched without regard to case, but the path keeps its own spelling.
        QTest::newRow("upper case") << QStringList { "verdanto", "-CONF", "a.rsl" } << "a.rsl";
        QTest::newRow("mixed case") << QStringList { "verdanto", "-Conf", "a.rsl" } << "a.rsl";
        QTest::newRow("other options ignored") << QStringList { "verdanto", "-v", "x", "-conf",
            "p/a b.rsl", "--style" } << "p/a b.rsl";
        // A bare path is not picked up; it counts only straight after the option.
        QTest::newRow("no option") << QStringList { "verdanto", "a.rsl" } << QString();
        QTest::newRow("empty list") << QStringList {} << QString();
        // The word after the option is its value whatever it says, so the second -conf is a path
        // here and not an option waiting for one.
        QTest::newRow("option twice in a row")
            << QStringList { "verdanto", "-conf", "-conf" } << "-conf";
        QTest::newRow("option ends the line") << QStringList { "verdanto", "-conf" } << QString();
        // The last option decides even when it has no value: it clears a.rsl instead of leaving it
        // in force.
        QTest::newRow("trailing option after a path")
            << QStringList { "verdanto", "-conf", "a.rsl", "-conf" } << QString();
        QTest::newRow("empty value") << QStringList { "verdanto", "-conf", "" } << QString();
        // The analyzer does not skip the first element as the program's name.
        QTest::newRow("first element is read too") << QStringList { "-conf", "a.rsl" } << "a.rsl";
    }

    void projectPath()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(ConsoleArgumentsAnalyzer(arguments).projectFilePath(), path);
    }
};

QTEST_GUILESS_MAIN(TestConsoleArguments)
#include "tst_consolearguments.moc"
