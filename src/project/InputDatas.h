#pragma once

#include "InputAbstractEntryData.h"
#include "SmartList.h"

#include <QList>
#include <QString>

class InputFileEntryData;

// The input entries of a project, in user order, and the project-wide output folder.
class InputDatas : public Serializable {
public:
    InputDatas();

    void sync() override;

    QList<InputAbstractEntryData*> entries() const { return mEntries.toList(); }
    int count() const { return mEntries.count(); }
    bool isEmpty() const { return mEntries.isEmpty(); }
    QString customOutputPath() const { return mCustomOutputPath; }
    void setCustomOutputPath(const QString& path) { mCustomOutputPath = path; }

    bool containstemplate(const InputAbstractEntryData* entry) const;
    // Updates the entry with the same key in place, or appends a copy; the caller keeps entry.
    void insertItem(const InputAbstractEntryData* entry);
    int indexOf(const QString& key) const;
    bool upItem(const QString& key);
    bool downItem(const QString& key);
    void remove(const QString& key);
    QString validCustomOutputPath(const InputFileEntryData& entry) const;

private:
    QString mCustomOutputPath;
    SmartList<InputAbstractEntryData*> mEntries;
};
