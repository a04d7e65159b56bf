#pragma once

#include <QString>

class SonnevaldProjectCheckingInfos;

// Tells whether a path is a project folder of the other product and fills the record with
// what it found.
class CheckingDunmarkProjectManager {
public:
    // The file whose presence makes a folder a project folder of that product. Its name is
    // not known here, so it is empty and no folder passes until it is set.
    static QString PROJECT_MARKER_FILE;

    CheckingDunmarkProjectManager() = delete;

    static bool checkProjectValidity(SonnevaldProjectCheckingInfos* infos);
    static bool checkProjectFolderValidity(SonnevaldProjectCheckingInfos* infos);
};
