/*
 * Answers yes for every project, without looking at the one given.
 */
#include "ProjectInfosAnalyzer.h"

void ProjectInfosAnalyzer::analyze(const ProjectData*) { }

bool ProjectInfosAnalyzer::canTranslate() const
{
    return true;
}
