#include "ConsoleArgumentsAnalyzer.h"

const QString ConsoleArgumentsAnalyzer::OPTION_CONF = QStringLiteral("-conf");

ConsoleArgumentsAnalyzer::ConsoleArgumentsAnalyzer(const QStringList& arguments)
{
    QStringList rest = arguments;
    while (!rest.isEmpty()) {
        const QString current = rest.takeFirst();
        // The value is taken at once, so it is never read as an option itself. A "-conf"
        // that ends the line has no value: the last option gives an empty path.
        if (current.compare(OPTION_CONF, Qt::CaseInsensitive) == 0) {
            mProjectFilePath = rest.isEmpty() ? QString() : rest.takeFirst();
        }
    }
}

QString ConsoleArgumentsAnalyzer::projectFilePath() const
{
    return mProjectFilePath;
}
