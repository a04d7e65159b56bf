#include "DialogGeometry/DialogGeometryManager.h"

#include "DialogGeometry/Dialog.h"
#include "DialogGeometry/DialogGeometryFile.h"
#include "DialogGeometry/UserCustomPropertyDialog.h"

#include "ApplicationUtils.h"
#include "LogUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

DialogGeometryManager::DialogGeometryManager() = default;

DialogGeometryManager::~DialogGeometryManager()
{
    delete mFile;
    delete mData;
}

void DialogGeometryManager::enableAutoSaveGeometry(Dialog* dialog, const QString& keySuffix)
{
    bind(dialog, dialog, keySuffix);
}

void DialogGeometryManager::enableAutoSaveGeometry(
    Dialog* dialog, UserCustomPropertyDialog* data, const QString& keySuffix)
{
    bind(dialog, dialog, keySuffix);
    takeData(data);
}

void DialogGeometryManager::enableAutoSaveGeometry(
    QWidget* widget, UserCustomPropertyDialog* data, const QString& keySuffix)
{
    bind(widget, nullptr, keySuffix);
    takeData(data);
}

void DialogGeometryManager::bind(QWidget* widget, Dialog* dialog, const QString& keySuffix)
{
    mWidget = widget;
    mDialog = dialog;
    mKeySuffix = keySuffix;
    delete mFile;
    mFile = new DialogGeometryFile();
    // A missing or damaged file only means default geometry.
    mFile->read(filepath());
}

void DialogGeometryManager::takeData(UserCustomPropertyDialog* data)
{
    if (data != mData) {
        delete mData;
        mData = data;
    }
}

bool DialogGeometryManager::isEnabled() const
{
    return !mWidget.isNull() || !mDialog.isNull();
}

QString DialogGeometryManager::filepath()
{
    return ApplicationUtils::pathApplicationSettings(false) + QStringLiteral("dialog_geometry.xml");
}

QString DialogGeometryManager::key() const
{
    // Read from the meta-object now, so a subclass is keyed by its own name.
    QObject* object = mWidget ? static_cast<QObject*>(mWidget.data()) : mDialog.data();
    if (!mKeySuffix.isEmpty() && object) {
        return QString::fromLatin1(object->metaObject()->className()) + mKeySuffix;
    }
    if (object) {
        return QString::fromLatin1(object->metaObject()->className());
    }
    LOG_WARN_DEV << "DialogGeometryManager::key()";
    return QStringLiteral("undefined");
}

UserCustomPropertyDialog* DialogGeometryManager::data() const
{
    return mData;
}

void DialogGeometryManager::restoreGeometry()
{
    if (!isEnabled() || !mFile) {
        return;
    }
    DialogGeometryFileEntry entry;
    if (!mFile->get(key(), entry)) {
        if (Dialog* dialog = qobject_cast<Dialog*>(mWidget.data())) {
            dialog->resize(dialog->firstSize());
        }
        if (mData) {
            mData->restoreGeometry(mWidget);
        }
        return;
    }
    if (mDialog && !entry.mSplitter.isEmpty()) {
        if (QSplitter* splitter = mDialog->mainSplitterForGeometrySaving()) {
            splitter->setSizes(entry.mSplitter);
        }
    }
    if (mWidget) {
        mWidget->restoreGeometry(entry.mGeometry);
        fixPositionAfterRestore(mWidget);
    }
    if (!entry.mData.isEmpty()) {
        if (!mData) {
            LOG_WARN_DEV << "(mData==0)" << entry.mData;
        } else {
            mData->fromString(entry.mData);
            mData->restoreGeometry(mWidget);
        }
    }
}

void DialogGeometryManager::saveGeometry()
{
    if (!isEnabled() || !mFile) {
        return;
    }
    // Entries other dialogs wrote since this one opened must survive.
    const QString path = filepath();
    mFile->read(path);

    DialogGeometryFileEntry entry;
    if (mDialog) {
        entry.mGeometry = mDialog->saveGeometry();
        if (QSplitter* splitter = mDialog->mainSplitterForGeometrySaving()) {
            entry.mSplitter = splitter->sizes();
        }
    }
    if (mWidget) {
        entry.mGeometry = mWidget->saveGeometry();
    }
    if (mData) {
        mData->saveGeometry(mWidget);
        entry.mData = mData->toString();
    }
    mFile->set(key(), entry);

    QString error;
    if (!mFile->save(path, &error)) {
        LOG_WARN_DEV << "DialogGeometryManager::saveGeometry" << path << error;
    }
}

void DialogGeometryManager::fixPositionAfterRestore(QWidget* widget)
{
    if (!widget) {
        return;
    }
    QWidget* anchorWidget = widget->parentWidget() ? widget->parentWidget() : widget;
    const QPoint anchor = anchorWidget->mapToGlobal(QPoint(anchorWidget->width() / 2, 0));

    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        areas.append(primary->availableGeometry());
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen != primary) {
            areas.append(screen->availableGeometry());
        }
    }
    const QRect fixed = fixedGeometry(widget->geometry(), anchor, areas);
    if (fixed != widget->geometry()) {
        widget->setGeometry(fixed);
    }
}

QRect DialogGeometryManager::fixedGeometry(
    const QRect& geometry, const QPoint& anchor, const QList<QRect>& screenAreas)
{
    if (screenAreas.isEmpty()) {
        return geometry;
    }
    QRect reference = screenAreas.first();
    for (const QRect& area : screenAreas) {
        if (area.contains(anchor)) {
            reference = area;
            break;
        }
    }
    if (reference.contains(geometry, true)) {
        return geometry;
    }

    QRect rect = geometry;
    rect.setWidth(std::min(rect.width(), reference.width()));
    rect.setHeight(std::min(rect.height(), reference.height()));

    const int vertical = std::max(static_cast<int>(rect.height() * 0.3), 150);
    const int horizontal = std::max(static_cast<int>(rect.width() * 0.3), 400);
    if (rect.left() < reference.left() - horizontal) {
        rect.moveLeft(reference.left() - horizontal);
    }
    if (rect.right() > reference.right() + horizontal) {
        rect.moveRight(reference.right() + horizontal);
    }
    if (rect.top() < reference.top() - vertical) {
        rect.moveTop(reference.top() - vertical);
    }
    if (rect.bottom() > reference.bottom() + vertical) {
        rect.moveBottom(reference.bottom() + vertical);
    }
    return rect;
}
