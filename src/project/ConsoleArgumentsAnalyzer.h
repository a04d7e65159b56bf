#pragma once

#include <QString>
#include <QStringList>

// Reads the command line: the project file given after "-conf" (any case, the last one
// wins), or nothing for the graphical start.
class ConsoleArgumentsAnalyzer {
public:
    explicit ConsoleArgumentsAnalyzer(const QStringList& arguments);

    QString projectFilePath() const;

    static const QString OPTION_CONF;

private:
    QString mProjectFilePath;
};
