#pragma once

#include <QString>

// What main() does around the application object, apart from the identity: the resource
// bundles and web addresses before it exists, and the window road once it does.
class AppStartup {
public:
    AppStartup() = delete;

    // Exit statuses of a start that ends before the main window is shown.
    enum ExitStatus {
        EXIT_LANGUAGE_NOT_CHOSEN = 2,
        EXIT_NO_PROJECT_CHOSEN = 3,
    };

    // Build setting of the maker's web site; the environment variable of this name replaces it.
    static const char* const WEBSITE_VARIABLE;

    static void registerResources();
    static QString websiteBaseAddress();
    static void initWebAddresses();
    static void addApplicationFonts();
    // The first-launch language dialog, the fonts, the main window and the event loop; the
    // exit status of the process.
    static int runWindowRoad();
};
