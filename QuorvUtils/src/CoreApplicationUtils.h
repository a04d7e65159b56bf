#pragma once

#include <QObject>
#include <QString>

// Who the running program is. Set by the start-up before the application object exists and
// read everywhere afterwards; never instantiated.
class CoreApplicationUtils : public QObject {
    Q_OBJECT

public:
    // The maker's products; 0 means that the start-up has not set a code yet.
    enum CodeApplication {
        CodeUndefined = 0,
        CodeFerlane = 1,
        CodeStavio = 2,
        CodeMorvik = 3,
        CodeCalyra = 4,
        CodeVerdanto = 5,
        CodeOundle = 6,
        CodePelvar = 7,
        CodeTressin = 8,
    };

    explicit CoreApplicationUtils(QObject* parent = nullptr);

    static void setApplicationCode(const CodeApplication& code);
    static void setApplicationCompanyName(const QString& name);
    static void setApplicationName(const QString& name);
    static void setApplicationVersion(const QString& version);
    static void setApplicationRevision(const QString& revision);

    static CodeApplication applicationCode();
    static QString applicationCompanyName();
    static QString applicationName();
    static QString applicationVersion();
    static QString applicationRevision();

    static QString applicationGuiName();
    static QString applicationShortName();
    static QString applicationKeyToString(CodeApplication code);
    static QString applicationKey();

    static int versionToNumber(int first, int second, int third);
    static int versionToNumber(const QString& version);
    static int applicationVersionNumber();
    static QString friendLyApplicationCompleteVersion();

    static QString iconApplication();

    // Toolkit (CoreApplicationUtilsGui.cpp, part of QuorvUtils): they set the window icon and
    // watch the modal dialogs.
    static bool initStartupVars();
    static void fixOSXDialogFocusBug();

private:
    static CodeApplication mCodeApplication;
    static QString mApplicationCompanyName;
    static QString mApplicationName;
    static QString mApplicationVersion;
    static QString mApplicationRevision;
};
