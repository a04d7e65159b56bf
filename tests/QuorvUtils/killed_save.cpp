// A second process for the save-file test: saves the file named on its command line and kills
// itself (SIGKILL) at the step named after it, before the commit has replaced anything:
// "writing" (part of the data written), "sync", "check" (the last check) or "rename" (right
// before the rename). Returns only when the save went on past that step.
#include "CheckedSaveFile.h"
#include "FileUtils.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString file = args.at(1);
    const QString step = args.at(2);
    const QByteArray data(100000, 'n');
    if (step == QLatin1String("writing")) {
        CheckedSaveFile save(file);
        if (!save.open(QIODevice::WriteOnly) || save.write(data.left(60000)) != 60000
            || !save.flush())
            return 3;
        std::raise(SIGKILL);
    }
    FileUtils::CommitSteps steps;
    if (step == QLatin1String("sync")) {
        steps.sync = [](const QString&, int) {
            std::raise(SIGKILL);
            return 0;
        };
    } else if (step == QLatin1String("rename")) {
        steps.beforeRename = [](const QString&) { std::raise(SIGKILL); };
    }
    FileUtils::setCommitStepsForTests(steps);
    FileUtils::writeFileContent(file, data, nullptr, [&step](QString*) {
        if (step == QLatin1String("check"))
            std::raise(SIGKILL);
        return true;
    });
    return 4;
}
