/*
 * Declares a project type that overrides file selection and display data, and relies on the base
 * class for text cleaning and PO handling.
 */
#pragma once

#include "ProjectConfigBase.h"

// A Qt application translated through Qt translation-source files.
class ProjectConfig_Qt : public ProjectConfigBase {
    Q_DECLARE_TR_FUNCTIONS(ProjectConfig_Qt)

public:
    static const QString KEY;

    QString key() const override;
    bool isValidFileToTranslate(const QString& path) const override;
    ProjectConfigInfos inf() const override;
    QStringList acceptedExtensionInputFiles() const override;
    QString defaultNameProject() const override;
};
