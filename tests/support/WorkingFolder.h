#pragma once

#include <QDir>
#include <QString>

namespace TestSupport {

// Makes a folder the process's working folder for one scope, then restores the earlier one.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const QString& folder)
        : mPrevious(QDir::currentPath())
        , mEntered(QDir::setCurrent(folder))
    {
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(mPrevious); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

    // False when the folder could not be entered (the working folder is then unchanged).
    bool entered() const { return mEntered; }

private:
    const QString mPrevious;
    const bool mEntered;
};

} // namespace TestSupport
