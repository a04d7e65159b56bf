#pragma once

#include "ProjectData.h"
#include "ProjectFileLocker.h"

#include <QObject>
#include <QString>

class ThreadWorker;

// The open project: its file, the document read from it, the lock that marks the file as
// open in this process and a modified flag.
class Project : public QObject {
    Q_OBJECT

public:
    Project(QObject* parent, const QString& filePath);
    ~Project() override;

    bool lockProject(QString* error = nullptr);
    // A plain read, or with createWhenMissing a read that first writes a default document
    // where no file exists.
    bool loadFromProjectFile(QString* error, bool createWhenMissing, ThreadWorker* worker);
    bool load(QString* error, ThreadWorker* worker);
    // The modified flag is cleared only when the write succeeded.
    bool save(QString* error = nullptr);
    // Saves a modified project and lets go of its lock; when that save fails the project
    // stays locked and modified, and the result is false with the serialiser's text.
    bool close(QString* error = nullptr);

    bool isModified() const;
    QString name() const;
    static QString projectDefaultExtension();
    QString projectAbsoluteFilePath() const;
    void setProjectAbsoluteFilePath(const QString& path);
    ProjectData* projectData();
    const ProjectData* projectData() const;

signals:
    void loaded();
    void aboutToBeLoaded();

public slots:
    void setMarkedAsModified();

private:
    QString mFilePath;
    ProjectData mProjectData;
    ProjectFileLocker mLocker;
    bool mModified = false;
};
