#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ProjectConfigBase;

// Process-wide registry of the project types, filled at start-up and emptied at exit.
class ProjectConfigFactory {
public:
    // Takes ownership; an object already stored under the key is deleted and replaced.
    static void initPlugin(const QString& key, const ProjectConfigBase* config);
    static const ProjectConfigBase* getProjectType(const QString& key);
    // As above; for a key that names no registered type, fills error and returns null.
    static const ProjectConfigBase* getProjectType(const QString& key, QString* error);
    static QList<const ProjectConfigBase*> configs();
    static QStringList keys();
    static void clean();

    static QString unknownTypeError(const QString& key);

private:
    static QMap<QString, const ProjectConfigBase*> mProjectConfigs;
};
