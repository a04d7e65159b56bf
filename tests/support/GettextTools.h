#pragma once

#include <QString>
#include <QStringList>

// Runs gettext's command-line tools for tests that check our files against them.
namespace GettextTools {

// Runs "msgfmt -c" on a PO file, compiling to moFile (or discarding the result when empty).
// Returns true when msgfmt accepts the file; its diagnostics go to *output.
bool msgfmtCheck(
    const QString& poFile, const QString& moFile = QString(), QString* output = nullptr);

// The messages of a compiled catalogue as "msgunfmt" prints them (sorted), without the
// header entry and decoded by the catalogue's charset; empty with *output set on failure.
QString msgunfmtMessages(const QString& moFile, QString* output = nullptr);

// Runs a program to its end; returns true when it exits with status 0.
bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr,
    const QString& workingDirectory = QString());

} // namespace GettextTools
