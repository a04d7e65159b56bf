#pragma once

class ProjectData;

// Kept by the central widget; analyses nothing yet and lets every project translate.
class ProjectInfosAnalyzer {
public:
    ProjectInfosAnalyzer() = default;

    void analyze(const ProjectData* project);
    bool canTranslate() const;
};
