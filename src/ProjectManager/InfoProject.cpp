/*
 * Ties the record's single field to its stored key through sync().
 */
#include "ProjectManager/InfoProject.h"

const QString InfoProject::FILE_NAME = QStringLiteral("infos_project.xml");

InfoProject::InfoProject()
    : Serializable(false)
{
}

void InfoProject::sync()
{
    syncMember(QStringLiteral("url_address"), mUrlAddress);
}
