#pragma once

// Header-only, like LogCapture.h: the support library keeps depending on Qt alone, and a test
// that uses this links the foundation library anyway.

#include "FileUtils.h"

#include <QString>

#include <cerrno>
#include <functional>
#include <unistd.h>

namespace TestSupport {

// Replaces the last steps of every checked commit while in scope (see
// FileUtils::CommitSteps): a sync that fails, or a save that lands while the data is synced.
class ScopedCommitSteps {
public:
    explicit ScopedCommitSteps(const FileUtils::CommitSteps& steps)
    {
        FileUtils::setCommitStepsForTests(steps);
    }
    ~ScopedCommitSteps() { FileUtils::setCommitStepsForTests({}); }
    ScopedCommitSteps(const ScopedCommitSteps&) = delete;
    ScopedCommitSteps& operator=(const ScopedCommitSteps&) = delete;
};

// A sync of the one file `fileName` that first runs `during` (a translator's save) and then
// fails with `errorNumber` (0: it succeeds); every other file is synced for real.
inline FileUtils::CommitSteps syncOf(
    const QString& fileName, int errorNumber, const std::function<void()>& during = {})
{
    FileUtils::CommitSteps steps;
    steps.sync = [fileName, errorNumber, during](const QString& name, int descriptor) {
        if (name != fileName) {
            return ::fdatasync(descriptor) == 0 ? 0 : errno;
        }
        if (during) {
            during();
        }
        return errorNumber;
    };
    return steps;
}

} // namespace TestSupport
