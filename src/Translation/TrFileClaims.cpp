#include "TrFileClaims.h"

#include <QDir>
#include <QFileInfo>

namespace {

// As many links as the system follows in one path before it gives up (ELOOP).
const int MAX_LINKS = 40;

QString cleanedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

int TrFileClaims::addJob(const QString& source)
{
    const QString cleaned = cleanedPath(source);
    mJobSources.append(cleaned);
    mSources.insert(keyOfCleaned(cleaned));
    return mJobSources.size() - 1;
}

TrFileClaims::Overlap TrFileClaims::claim(int job, const QString& target)
{
    const QString cleaned = cleanedPath(target);
    if (cleaned == mJobSources.value(job)) {
        return OWN_SOURCE;
    }
    const QString file = keyOfCleaned(cleaned);
    if (mSources.contains(file)) {
        return SOURCE_OF_A_JOB;
    }
    const auto claimed = mClaims.constFind(file);
    if (claimed != mClaims.constEnd()) {
        return claimed.value() == job ? CLAIMED_BY_ITS_JOB : CLAIMED_BY_ANOTHER_JOB;
    }
    mClaims.insert(file, job);
    return NO_OVERLAP;
}

QString TrFileClaims::key(const QString& path)
{
    return keyOfCleaned(cleanedPath(path));
}

QString TrFileClaims::keyOfCleaned(const QString& path)
{
    QString key = resolved(path, 0);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    key = key.toCaseFolded();
#endif
    return key;
}

// As the system walks a path: each name is looked up in its folder, itself resolved first,
// and a link is replaced by what it names, even when that does not exist (yet).
QString TrFileClaims::resolved(const QString& path, int links)
{
    const QFileInfo info(path);
    if (info.isRoot()) {
        return path;
    }
    const QString folder = folderKey(info.absolutePath(), links);
    const QString inFolder = folder.endsWith(QLatin1Char('/'))
        ? folder + info.fileName()
        : folder + QLatin1Char('/') + info.fileName();
    // Its folder being resolved, a relative link starts from where that folder really is.
    const QFileInfo entry(inFolder);
    const QString target = entry.isSymLink() ? entry.symLinkTarget() : QString();
    // A loop of links names no file: the write fails, whatever the key.
    if (target.isEmpty() || links >= MAX_LINKS) {
        return inFolder;
    }
    return resolved(QDir::cleanPath(target), links + 1);
}

QString TrFileClaims::folderKey(const QString& folder, int links)
{
    const auto found = mFolders.constFind(folder);
    if (found != mFolders.constEnd()) {
        return found.value();
    }
    const QString key = resolved(folder, links);
    mFolders.insert(folder, key);
    return key;
}
