/*
 * Shows files in the desktop's file manager and launches programs. A reveal first asks the current
 * backend to select the item over D-Bus, and falls back to opening a folder by URL when that
 * fails. The backend is a process-wide pointer that setBackend swaps.
 */
#include "FileSystemGuiService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace {

// Null stands for the default backend. A replacement must stay alive until it is swapped out,
// since only the pointer is kept.
FileSystemGuiService::Backend* gBackend = nullptr;

FileSystemGuiService::Backend& defaultBackend()
{
    static FileSystemGuiService::Backend backend;
    return backend;
}

const int DBUS_TIMEOUT_MS = 3000;

} // namespace

bool FileSystemGuiService::Backend::showItems(const QStringList& fileUrls)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call
        = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URIs and then a startup id, in that order.
    call << fileUrls << QString();
    // Blocks the calling thread for up to 3 seconds; a timeout yields an error message, which
    // counts as failure.
    const QDBusMessage reply = bus.call(call, QDBus::Block, DBUS_TIMEOUT_MS);
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool FileSystemGuiService::Backend::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void FileSystemGuiService::setBackend(Backend* backend)
{
    gBackend = backend;
}

FileSystemGuiService::Backend* FileSystemGuiService::backend()
{
    return gBackend ? gBackend : &defaultBackend();
}

bool FileSystemGuiService::revealInFileExplorer(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists()) {
        return false;
    }
    const QString absolute = info.absoluteFilePath();
    if (backend()->showItems({ QUrl::fromLocalFile(absolute).toString() })) {
        return true;
    }
    // A folder is opened itself, while a file leads to the folder that holds it.
    const QString folder = info.isDir() ? absolute : info.absolutePath();
    return backend()->openUrl(QUrl::fromLocalFile(folder));
}

bool FileSystemGuiService::openProgram(
    QObject* parent, const QString& program, const QStringList& arguments)
{
    auto* process = new QProcess(parent);
    process->setProgram(program);
    process->setArguments(arguments);
    process->start(QIODevice::ReadWrite);
    if (!process->waitForStarted()) {
        // With a parent, the failed process object is left for the parent to destroy.
        if (!parent) {
            delete process;
        }
        return false;
    }
    return true;
}
