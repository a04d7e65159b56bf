#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class QObject;

// Reveals files in the desktop's file manager and starts programs. Reaching the desktop
// goes through a small backend that tests replace, so no test starts a file manager.
class FileSystemGuiService {
public:
    // What the desktop offers; the default talks to the freedesktop file-manager service
    // over D-Bus and opens folders through the desktop's URL handler.
    class Backend {
    public:
        virtual ~Backend() = default;
        // Asks the file manager to show and select the items (file:// addresses).
        virtual bool showItems(const QStringList& fileUrls);
        // Opens an address with the desktop's handler (a folder opens in the file manager).
        virtual bool openUrl(const QUrl& url);
    };

    FileSystemGuiService() = delete;

    // Shows the file selected in its folder; when the file manager cannot select it,
    // opens the containing folder. Never opens the file itself.
    static bool revealInFileExplorer(const QString& filePath);

    // Starts program with the arguments as given (no shell), owned by parent; false when
    // it could not be started.
    static bool openProgram(QObject* parent, const QString& program, const QStringList& arguments);

    // Replaces the desktop backend (null restores the default); the service does not own it.
    static void setBackend(Backend* backend);
    static Backend* backend();
};
