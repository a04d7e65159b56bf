#pragma once

#include <QString>

namespace TestSupport {

// Counts how many times a folder is opened to be listed, as the kernel sees it (inotify):
// what a listing costs, observed from outside the code that lists. Its sub-folders are not
// watched.
class FolderListings {
public:
    explicit FolderListings(const QString& folder);
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    bool isWatching() const { return mWatch >= 0; }
    // The listings since the last call, or since the watch began.
    int take();

private:
    int mFd = -1;
    int mWatch = -1;
};

} // namespace TestSupport
