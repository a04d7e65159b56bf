/*
 * Declares a project type that switches PO handling on and brings its own label and icon.
 */
#pragma once

#include "ProjectConfigBase.h"

// A website or web application translated through gettext files.
class ProjectConfig_GenericWebsite : public ProjectConfigBase {
    // Gives tr() this class as its context instead of the base class.
    Q_DECLARE_TR_FUNCTIONS(ProjectConfig_GenericWebsite)

public:
    static const QString KEY;

    QString key() const override;
    bool isValidFileToTranslate(const QString& path) const override;
    bool usePO_Files() const override;
    ProjectConfigInfos inf() const override;
    QStringList acceptedExtensionInputFiles() const override;
    QString defaultNameProject() const override;
};
