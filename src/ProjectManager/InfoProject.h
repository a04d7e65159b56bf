#pragma once

#include "Serializable.h"

#include <QString>

// A small record of a project's web address, kept in "infos_project.xml".
class InfoProject : public Serializable {
public:
    static const QString FILE_NAME;

    InfoProject();

    void sync() override;

    QString urlAddress() const { return mUrlAddress; }
    void setUrlAddress(const QString& url) { mUrlAddress = url; }

private:
    QString mUrlAddress;
};
