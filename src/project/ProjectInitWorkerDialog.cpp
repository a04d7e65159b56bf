/*
 * Carries a project load through a worker dialog by way of a string-keyed map. exec() packs the
 * project pointer and the infos, the static function loads the project and writes its outcome
 * under three result keys, and exec() copies these into members. The getters therefore describe a
 * load only once exec() has returned.
 */
#include "ProjectInitWorkerDialog.h"

#include "Project.h"
#include "ProjectProxyGlobal.h"

ProjectInitWorkerDialog::ProjectInitWorkerDialog(QWidget* parent)
    : ThreadWorkerDialog(parent, tr("Project loading"))
{
    setWorkerOptions(OptionProgressBar);
}

void ProjectInitWorkerDialog::setInfos(const InfoProcessingProjectInit& infos)
{
    mInfos = infos;
}

int ProjectInitWorkerDialog::exec()
{
    QMap<QString, QVariant> map;
    // The pointer travels as void*, so the static function must cast it back to exactly Project*.
    map["project"] = QVariant::fromValue<void*>(ProjectProxyGlobal::project());
    map["infos"] = QVariant::fromValue(mInfos);
    const int result
        = ThreadWorkerDialog::exec(map, &ProjectInitWorkerDialog::staticImportFunction);
    mSuccess = map.value("success").toBool();
    mErrorMessage = map.value("error_message").toString();
    mWarningMessage = map.value("warning_message").toString();
    return result;
}

bool ProjectInitWorkerDialog::success() const
{
    return mSuccess;
}

QString ProjectInitWorkerDialog::errorMessage() const
{
    return mErrorMessage;
}

QString ProjectInitWorkerDialog::warningMessage() const
{
    return mWarningMessage;
}

void ProjectInitWorkerDialog::staticImportFunction(
    QMap<QString, QVariant>& map, ThreadWorker* worker)
{
    Q_UNUSED(worker)
    const auto infos = map.value("infos").value<InfoProcessingProjectInit>();
    Q_UNUSED(infos)
    auto* project = static_cast<Project*>(map.value("project").value<void*>());
    // Success is assumed first, so only the failing paths have to change the map.
    map["success"] = true;
    map["error_message"] = QString();
    map["warning_message"] = QString();
    if (!project) {
        map["success"] = false;
        map["error_message"] = QStringLiteral("No project to load");
        return;
    }
    QString error;
    // The true argument allows a missing file to be created; the console open passes false here.
    if (!project->loadFromProjectFile(&error, true, nullptr)) {
        map["success"] = false;
        map["error_message"] = error;
    }
}
