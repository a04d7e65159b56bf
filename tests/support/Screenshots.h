#pragma once

#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// With VERDANTO_SCREENSHOT_DIR set, saves the widget as <name>.png there, to be looked at by
// eye; otherwise does nothing.
inline void saveScreenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VERDANTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(100);
    widget.grab().save(folder + "/" + name + ".png");
}

// The same for a picture taken earlier (while files could not be written, for instance).
inline void saveScreenshot(const QPixmap& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("VERDANTO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(folder + "/" + name + ".png");
}

} // namespace TestSupport
