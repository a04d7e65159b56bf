#pragma once

#include <QByteArray>
#include <QString>

// Small files built and read back by the file and folder tests.
namespace TestSupport {

// Writes the file, creating its folders; fails the running test when it cannot.
void createFile(const QString& path, const QByteArray& content = QByteArray("x"));

// The whole file, or "<unreadable>" when it does not open.
QByteArray contentOf(const QString& path);

} // namespace TestSupport
