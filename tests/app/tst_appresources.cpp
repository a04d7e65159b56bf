/*
 * Loads each picture and font face from the Qt resources compiled into the program, one data row
 * per path, so a renamed or dropped resource fails under its own path or face name.
 */
#include <QFontDatabase>
#include <QImage>
#include <QTest>

// The shell's pictures and fonts are reached by fixed resource paths.
class TestAppResources : public QObject {
    Q_OBJECT
private slots:
    void picturesLoad_data();
    void picturesLoad();
    void openSansFacesLoad_data();
    void openSansFacesLoad();
};

void TestAppResources::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    // The path serves as both row name and value, so a new picture needs only one more entry here.
    for (const char* path : { ":/app-icons/icon.svg", ":/app-icons/logo_text.png",
             ":/main_toolbar/diriziradav_logo.png", ":/main_toolbar/settings_website.png",
             ":/main_toolbar/refresh_tr.png", ":/main_toolbar/reset_tr.png",
             ":/api_service/deepl.png", ":/welcome_dialog/diriziradav_logo.png",
             ":/welcome_dialog/new_project.png", ":/welcome_dialog/open_project.png",
             ":/welcome_dialog/open_button.png", ":/gui_panel/settings_files.png",
             ":/gui_panel/settings_langs.png", ":/gui_panel/icon_woman_multilang.png",
             ":/gui_panel/icon_folders.png", ":/gui_panel/icon_budget.png" })
        QTest::newRow(path) << QString(path);
}

void TestAppResources::picturesLoad()
{
    QFETCH(QString, path);
    // A null image means either that the path is absent or that no image plugin reads the format;
    // the .svg entry needs Qt's SVG plugin.
    QVERIFY(!QImage(path).isNull());
}

void TestAppResources::openSansFacesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("regular") << ":/fonts/OpenSans-Regular.ttf";
    QTest::newRow("light") << ":/fonts/OpenSans-Light.ttf";
    QTest::newRow("bold") << ":/fonts/OpenSans-Bold.ttf";
}

void TestAppResources::openSansFacesLoad()
{
    QFETCH(QString, path);
    // Gives -1 when the font cannot be loaded.
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY(id >= 0);
    // Styles ask for the font by family, so a face that loads under another family name would not
    // serve.
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains("Open Sans"));
}

QTEST_MAIN(TestAppResources)
#include "tst_appresources.moc"
