#pragma once

#include "FileFixtures.h"
#include "ProjectBuilder.h"
#include "ProjectProxyGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// A small project on disk: a project file "demo.rsl" and its sources, opened the way the
// console does (lock and plain read, no dialog). The project itself is built through
// `project` before it is saved.
struct ProjectFixture {
    explicit ProjectFixture(const QString& folder)
        : folder(folder)
    {
    }

    QString path(const QString& relative) const { return QDir(folder).filePath(relative); }

    // A TS source with the given English texts, listed as an input file.
    void addTsFile(const QString& relative, const QStringList& sources)
    {
        writeTs(relative, sources);
        project.inputFile(
            relative, QFileInfo(relative).completeBaseName() + QStringLiteral("_{{lang}}.ts"));
    }

    void writeTs(const QString& relative, const QStringList& sources)
    {
        QByteArray ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                        "<TS version=\"2.1\" language=\"en\">\n<context>\n    <name>Main</name>\n";
        for (const QString& source : sources)
            ts += "    <message>\n        <source>" + source.toUtf8()
                + "</source>\n        <translation type=\"unfinished\"></translation>\n"
                  "    </message>\n";
        ts += "</context>\n</TS>\n";
        TestSupport::createFile(path(relative), ts);
    }

    QString save(const QString& name = QStringLiteral("demo.rsl"))
    {
        const QString file = path(name);
        project.save(file);
        return file;
    }

    bool open(QString* error = nullptr)
    {
        return ProjectProxyGlobal::instance()->openProjectFromConsole(save(), error);
    }

    QString folder;
    TestSupport::ProjectBuilder project;
};
