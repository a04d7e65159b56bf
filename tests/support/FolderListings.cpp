#include "FolderListings.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

namespace TestSupport {

FolderListings::FolderListings(const QString& folder)
    : mFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // The closes are watched too: the kernel merges identical events in a row, so opens
    // without them would count as one.
    if (mFd >= 0) {
        mWatch = inotify_add_watch(
            mFd, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_NOWRITE | IN_ONLYDIR);
    }
}

FolderListings::~FolderListings()
{
    if (mFd >= 0) {
        close(mFd);
    }
}

int FolderListings::take()
{
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    ssize_t read = 0;
    while (mFd >= 0 && (read = ::read(mFd, buffer, sizeof buffer)) > 0) {
        for (const char* next = buffer; next < buffer + read;) {
            const auto* event = reinterpret_cast<const inotify_event*>(next);
            // Events about the files inside carry their names; the folder's own, none.
            opens += (event->mask & IN_OPEN) && event->len == 0 ? 1 : 0;
            next += sizeof(inotify_event) + event->len;
        }
    }
    return opens;
}

} // namespace TestSupport
