/*
 * Writes and reads whole files for tests, reporting a failed write through QtTest's macros.
 */
#include "FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace TestSupport {

void createFile(const QString& path, const QByteArray& content)
{
    // On failure these macros return from this function only, so the calling test carries on.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace TestSupport
