/*
 * Places, sizes, masks and fades widgets, and searches layouts and object trees. Placement runs in
 * two steps: a screen or parent rectangle is worked out in global coordinates, then centerIn()
 * moves the dialog onto its middle. Nothing is kept between calls; the fades leave behind an
 * animation that deletes itself when it stops.
 */
#include "WidgetUtils.h"

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>

QLayout* WidgetUtils::findParentLayout(QWidget* container, QWidget* widget)
{
    if (!container) {
        return nullptr;
    }
    return findParentLayout(container->layout(), widget);
}

QLayout* WidgetUtils::findParentLayout(QLayout* layout, QWidget* widget)
{
    if (!layout) {
        return nullptr;
    }
    // Depth-first search that returns the innermost layout holding the widget. It goes into nested
    // layouts but not into the layouts of child widgets. Spacers and nested layouts have a null
    // widget(), so the widget searched for must not be null.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item) {
            continue;
        }
        if (item->widget() == widget) {
            return layout;
        }
        if (QLayout* found = findParentLayout(item->layout(), widget)) {
            return found;
        }
    }
    return nullptr;
}

QScreen* WidgetUtils::widgetScreen(QWidget* widget)
{
    if (!widget) {
        return QGuiApplication::primaryScreen();
    }
    // The middle of the top edge decides, so a window 800 wide that spans two screens belongs to
    // the one under its point (400, 0). When that point lies off every screen, the primary screen
    // stands in.
    const QPoint topCentre = widget->mapToGlobal(QPoint(widget->width() / 2, 0));
    QScreen* screen = QGuiApplication::screenAt(topCentre);
    return screen ? screen : QGuiApplication::primaryScreen();
}

bool WidgetUtils::restoreDialogSize(QWidget* dialog, const QSize& size)
{
    QSize wanted = size;
    if (QScreen* screen = widgetScreen(dialog)) {
        const QRect g = screen->geometry();
        // One side that is too large replaces both: 3000x500 on a 1920x1080 screen becomes
        // 1920x1080, not 1920x500.
        if (wanted.width() >= g.width() || wanted.height() >= g.height()) {
            wanted = g.size();
        }
    }
    // The resize comes first because centring works from the dialog's current size.
    dialog->resize(wanted);
    moveDialogToCenterOfScreen(dialog);
    return false;
}

bool WidgetUtils::saveDialogSize(QWidget* dialog, QSize& size)
{
    size = dialog->size();
    return false;
}

void WidgetUtils::centerIn(QWidget* dialog, const QRect& outer)
{
    QRect r(QPoint(0, 0), dialog->size());
    // moveCenter() keeps the size. A 400x300 dialog in a 1000x800 area at the origin has its top
    // left corner put at (300, 250).
    r.moveCenter(outer.center());
    dialog->move(r.topLeft());
}

void WidgetUtils::moveDialogToCenterOfScreen(QWidget* dialog)
{
    if (QScreen* screen = widgetScreen(dialog)) {
        centerIn(dialog, screen->geometry());
    }
}

bool WidgetUtils::moveDialogToCenterOfParent(QWidget* dialog)
{
    QWidget* parent = dialog->parentWidget();
    if (!parent) {
        return false;
    }
    // rect() starts at (0, 0) in the parent's own coordinates, so it is shifted to the parent's
    // place on the screen before use.
    QRect outer = parent->rect();
    outer.moveTopLeft(parent->mapToGlobal(QPoint(0, 0)));
    centerIn(dialog, outer);
    return true;
}

void WidgetUtils::createWidgetRoundedMask(QWidget* widget, int radius)
{
    QBitmap bitmap(widget->size());
    // A new bitmap has undefined contents. Cleared bits are cut away by the mask, and the black
    // fill sets the bits that stay visible.
    bitmap.clear();
    QPainterPath path;
    path.addRoundedRect(
        QRectF(QPointF(0, 0), QSizeF(widget->size())), radius, radius, Qt::AbsoluteSize);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QBrush(Qt::black, Qt::SolidPattern));
    // Painting must end before the bitmap is handed over as the mask.
    painter.end();
    widget->setMask(bitmap);
}

void WidgetUtils::removeHelpToolBarButtonOnWindows(QWidget* window)
{
    // Changing the flags of a visible window hides it, so this belongs before show().
    window->setWindowFlags(window->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QRect WidgetUtils::rectToGlobal(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->geometry().size());
}

QRect WidgetUtils::mapToGlobal(const QWidget* widget, const QRect& rect)
{
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}

void WidgetUtils::RetainSizeWhenHidden(QWidget* widget)
{
    // sizePolicy() returns a copy, so the changed policy has to be set again.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void WidgetUtils::customizeHeaderViewOnWindows(QHeaderView* header)
{
    Q_UNUSED(header)
}

void WidgetUtils::showAnimated(QWidget* widget, int durationMs)
{
    auto* animation = new QPropertyAnimation(widget, "windowOpacity");
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Starting before show() puts the opacity at 0 first, so the window does not flash up at full
    // strength.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    widget->show();
}

void WidgetUtils::hideAnimated(QWidget* widget, int durationMs)
{
    auto* animation = new QPropertyAnimation(widget, "windowOpacity");
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    // The fade leaves a hidden window at opacity 0; put it back so that a later plain
    // show() is visible again.
    QPointer<QWidget> guarded(widget);
    // The guarded pointer turns null when the widget is destroyed, so a late signal touches
    // nothing.
    QObject::connect(animation, &QAbstractAnimation::finished, [guarded]() {
        if (guarded && !guarded->isVisible()) {
            guarded->setWindowOpacity(1.0);
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    widget->hide();
}

void WidgetUtils::setDeleteOnClose(QWidget* widget)
{
    widget->setAttribute(Qt::WA_DeleteOnClose, true);
}

QMainWindow* WidgetUtils::topLevelMainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* w : widgets) {
        if (auto* mainWindow = qobject_cast<QMainWindow*>(w)) {
            return mainWindow;
        }
    }
    return nullptr;
}

QStringList WidgetUtils::parentsList(QObject* object)
{
    QStringList names;
    QObject* current = object;
    // The list runs from the direct parent to the root and leaves out the object itself, which
    // must not be null. An object without a parent gives an empty list.
    while (current->parent()) {
        current = current->parent();
        names.append(QString::fromLatin1(current->metaObject()->className()));
    }
    return names;
}
