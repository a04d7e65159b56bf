#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the new-project dialog shows for a project type.
class ProjectConfigInfos {
public:
    ProjectConfigInfos() = default;
    ProjectConfigInfos(const QString& icon, const QString& label)
        : mIcon(icon)
        , mLabel(label)
    {
    }

    QString icon() const { return mIcon; }
    QString label() const { return mLabel; }

private:
    QString mIcon;
    QString mLabel;
};

// A project type: which catalogue files a project translates and how.
class ProjectConfigBase {
    Q_DECLARE_TR_FUNCTIONS(ProjectConfigBase)

public:
    ProjectConfigBase() = default;

    virtual QString key() const = 0;
    virtual QString cleanResultTranslation(const QString& text) const;
    virtual bool isValidFileToTranslate(const QString& path) const;
    virtual bool usePO_Files() const;
    virtual ProjectConfigInfos inf() const = 0;
    virtual QStringList acceptedExtensionInputFiles() const = 0;
    virtual ~ProjectConfigBase();
    virtual QString defaultNameProject() const;

    bool isValidFilePO_OR_POT(const QString& path) const;

protected:
    // The text after the last "." of the file name; empty without a dot.
    static QString suffixOf(const QString& path);
};
