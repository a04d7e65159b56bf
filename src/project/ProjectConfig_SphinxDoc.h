#pragma once

#include "ProjectConfigBase.h"

// A Sphinx documentation set translated through gettext files; its cross-references are
// protected from translation.
class ProjectConfig_SphinxDoc : public ProjectConfigBase {
    Q_DECLARE_TR_FUNCTIONS(ProjectConfig_SphinxDoc)

public:
    static const QString KEY;

    QString key() const override;
    QString cleanResultTranslation(const QString& text) const override;
    bool isValidFileToTranslate(const QString& path) const override;
    bool usePO_Files() const override;
    ProjectConfigInfos inf() const override;
    QStringList acceptedExtensionInputFiles() const override;
    QString defaultNameProject() const override;
};
