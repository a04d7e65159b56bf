/*
 * Carries one version string in a Serializable document, and copies it together with the base
 * class's state.
 */
#include "VersionContainer.h"

VersionContainer::VersionContainer()
    : Serializable(false)
{
}

VersionContainer::VersionContainer(const VersionContainer& other)
    : Serializable(other)
    , mVersion(other.mVersion)
{
}

VersionContainer& VersionContainer::operator=(const VersionContainer& other)
{
    Serializable::operator=(other);
    mVersion = other.mVersion;
    return *this;
}

void VersionContainer::sync()
{
    // The key is the stored name; a different one would leave the version in existing documents
    // unread.
    syncMember(QStringLiteral("version"), mVersion);
}

QString VersionContainer::version() const
{
    return mVersion;
}

void VersionContainer::setVersion(const QString& version)
{
    mVersion = version;
}
