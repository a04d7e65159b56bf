// A second process for the project-lock test: locks the project given on its command line,
// prints "locked" or "refused" with the error text, then holds on until its standard input
// closes or it is killed.
#include "ProjectFileLocker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ProjectFileLocker locker;
    QString error;
    const bool locked = args.at(1) == QLatin1String("folder")
        ? locker.openNewProjectFolder(args.at(2), QStringLiteral("holder"), &error)
        : locker.openNewProjectFile(args.at(2), &error);
    {
        QTextStream out(stdout);
        out << (locked ? QStringLiteral("locked\n") : QStringLiteral("refused\n") + error)
            << Qt::flush;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 3;
    in.readAll();
    return locked ? 0 : 1;
}
