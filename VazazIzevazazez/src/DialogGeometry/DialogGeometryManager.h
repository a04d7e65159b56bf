#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class Dialog;
class DialogGeometryFile;
class QWidget;
class UserCustomPropertyDialog;

// Keeps the geometry of one widget (usually a Dialog) in "dialog_geometry.xml", under the
// widget's class name followed by an optional suffix. Off until enableAutoSaveGeometry.
class DialogGeometryManager {
public:
    DialogGeometryManager();
    virtual ~DialogGeometryManager();
    DialogGeometryManager(const DialogGeometryManager&) = delete;
    DialogGeometryManager& operator=(const DialogGeometryManager&) = delete;

    void enableAutoSaveGeometry(Dialog* dialog, const QString& keySuffix = QString());
    // Takes ownership of data.
    void enableAutoSaveGeometry(
        Dialog* dialog, UserCustomPropertyDialog* data, const QString& keySuffix = QString());
    void enableAutoSaveGeometry(
        QWidget* widget, UserCustomPropertyDialog* data, const QString& keySuffix = QString());

    bool isEnabled() const;
    static QString filepath();
    QString key() const;
    UserCustomPropertyDialog* data() const;

    void restoreGeometry();
    void saveGeometry();

    static void fixPositionAfterRestore(QWidget* widget);
    // The geometry a restored window gets: the reference is the first of screenAreas (the
    // screens' available areas, primary first) that holds anchor, else the primary. A window
    // inside it stays; one farther out than 30 % of its size (at least 400 px across and
    // 150 px down) is pulled back to that allowance; one larger than the screen is shrunk.
    static QRect fixedGeometry(
        const QRect& geometry, const QPoint& anchor, const QList<QRect>& screenAreas);

private:
    void bind(QWidget* widget, Dialog* dialog, const QString& keySuffix);
    void takeData(UserCustomPropertyDialog* data);

    QPointer<Dialog> mDialog;
    QPointer<QWidget> mWidget;
    QString mKeySuffix;
    DialogGeometryFile* mFile = nullptr;
    UserCustomPropertyDialog* mData = nullptr;
};
