#pragma once

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A throw-away installation: <prefix>/bin/verdanto is a copy of the running test executable,
// started with VERDANTO_TEST_PROBE set so that its main() answers as a probe (a JSON object on
// standard output) instead of running the tests. Its working folder is a separate temporary
// folder that holds a "data/" folder of its own.
class FakeInstall {
public:
    FakeInstall();

    bool isValid() const;
    QString prefix() const;
    QString work() const;
    // <prefix>/share/verdanto/data, not created unless asked.
    QString dataFolder() const;
    bool createDataFolder(const QString& below = QString()) const;

    // Runs the probe; an empty object when it could not run or did not answer.
    QJsonObject run(const QProcessEnvironment& extra = QProcessEnvironment()) const;

    static bool isProbeRun();

private:
    QTemporaryDir mPrefix;
    QTemporaryDir mWork;
    QString mExecutable;
    bool mValid = false;
};

} // namespace TestSupport
