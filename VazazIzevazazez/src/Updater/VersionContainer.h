#pragma once

#include "Serializable.h"

#include <QString>

// A version document ("version.xml"): of a channel of the update feed, or of the running
// installation.
class VersionContainer : public Serializable {
public:
    VersionContainer();
    VersionContainer(const VersionContainer& other);
    VersionContainer& operator=(const VersionContainer& other);

    void sync() override;

    QString version() const;
    void setVersion(const QString& version);

private:
    QString mVersion;
};
