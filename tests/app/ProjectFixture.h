#pragma once

#include "FileFixtures.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "LangOutputEntryData.h"
#include "LangReferenceData.h"
#include "ProjectData.h"
#include "ProjectProxyGlobal.h"

#include <QDir>
#include <QString>
#include <QStringList>

// Builds a small project in a folder: a project file "demo.rsl" and its sources, and opens it
// the way the console does (lock and plain read, no dialog).
struct ProjectFixture {
    explicit ProjectFixture(const QString& folder)
        : folder(folder)
    {
        config().setTypeProject(QStringLiteral("qt_ts"));
        LangReferenceData reference;
        reference.setLangIsoCode(QStringLiteral("en"));
        config().setLangRefItem(reference);
    }

    TrConfigProject& config() { return data.trConfig(); }
    QString path(const QString& relative) const { return QDir(folder).filePath(relative); }

    void addLanguage(const QString& code, bool enabled = true)
    {
        LangOutputEntryData lang;
        lang.setLangIsoCode(code);
        lang.setEnabled(enabled);
        config().langRefSettings().insertItem(lang);
    }

    // A TS source with the given English texts, listed as an input file.
    void addTsFile(const QString& relative, const QStringList& sources)
    {
        writeTs(relative, sources);
        InputFileEntryData entry;
        entry.setSourceInputFile(relative);
        entry.setCustomPatternOutputFile(
            QFileInfo(relative).completeBaseName() + QStringLiteral("_{{lang}}.ts"));
        config().inputFilesData().insertItem(&entry);
    }

    void addFolder(const QString& relative, const QString& output)
    {
        InputFolderEntryData entry;
        entry.setSourceFolder(relative);
        entry.setTypeOutput(0);
        entry.setCustomOutPutFolder(output);
        config().inputFilesData().insertItem(&entry);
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
        data.save(file);
        return file;
    }

    bool open(QString* error = nullptr)
    {
        return ProjectProxyGlobal::instance()->openProjectFromConsole(save(), error);
    }

    QString folder;
    ProjectData data;
};
