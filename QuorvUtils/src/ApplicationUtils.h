#pragma once

#include <QStandardPaths>
#include <QString>

class QMimeData;
class QPoint;
class QScreen;
class QWidget;

// Where things are: standard folders, the data folder and the program's own folders. Every
// folder returned ends with "/", except the executable's own folder of a deployed run. Nothing is
// cached: each call asks Qt and the file system again.
//
// Deployed layout: <prefix>/bin/<executable>, data in <prefix>/share/<product key>/data/,
// helpers in <prefix>/libexec/<product key>/. The build tree has the same layout, so a run from
// it needs no installation. Developer mode is exactly when that data folder is missing.
class ApplicationUtils {
public:
    ApplicationUtils() = delete;

    // Name of the data folder below the working folder in developer mode.
    static const QString DATAS_FOLDER;

    static QString noEmptyStandardLocations(QStandardPaths::StandardLocation location);
    static QString pathDocuments();
    static QString pathImages();
    static QString tempPath();

    static bool detectNoDeployedMode();
    static bool detectIsOrsell();
    static QString labelDeveloperMode_QualifMode();

    static QString pathSettingsQuorvane(bool developerFolder);
    static QString pathApplicationSettings(bool developerFolder);
    static QString pathDatas();
    static QString pathVersion();
    static QString pathLanguages();
    static QString pathRootApplication();
    static QString pathExtraBinaries();

    static void enableHightDPIMode();
    static double devicePixelRatio(const QWidget* widget);
    // Toolkit (ApplicationUtilsGui.cpp, part of QuorvUtils).
    static bool isDailogAsyncOpeningSafe();
    static QMimeData* mimeDataCopy(const QMimeData* source);
    // Toolkit.
    static QScreen* screenAt(const QPoint& point);

private:
    static QString deployedDataFolder();
};
