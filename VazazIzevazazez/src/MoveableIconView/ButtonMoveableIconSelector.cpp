/*
 * Shows a selection of images as a column of square thumbnails and lets a click change it in a
 * dialog. Callers register items as key and source, then set the selected keys; painting looks up
 * each key's source. Only a change made in the dialog emits selectionChanged(), not a call to
 * setSelection().
 */
#include "ButtonMoveableIconSelector.h"

#include "MoveableIconSelectorDialog.h"

#include "DrawGuiElement.h"
#include "ImageUtils.h"

#include <QPainter>

namespace {

const char* const EMPTY_IMAGE = ":/guiutils/image_picker/photo_camera.png";
const double EMPTY_IMAGE_OPACITY = 0.4;
// Taken off all four sides: a button 100 wide leaves an image of 40 by 40.
const int EMPTY_IMAGE_INSET = 30;
const int THUMBNAIL_INSET = 4;

} // namespace

ButtonMoveableIconSelector::ButtonMoveableIconSelector(QWidget* parent)
    : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &ButtonMoveableIconSelector::onChooseFiles);
    // A repaint request from the loader redraws the whole button. QOverload picks the update()
    // without arguments.
    connect(&mThumbnails, &ImageLoaderDelegate::requestRepaintItem, this,
        QOverload<>::of(&QWidget::update));
    updateText();
    mEmptyImage = QPixmap(QString::fromLatin1(EMPTY_IMAGE));
    // Faded once here rather than at each paint.
    ImageUtils::applyOpacity(mEmptyImage, EMPTY_IMAGE_OPACITY);
    setCursor(Qt::PointingHandCursor);
}

void ButtonMoveableIconSelector::clearItems()
{
    // The selection is left as it is, so its keys have no source until their items are added
    // again.
    mKeys.clear();
    mSources.clear();
}

void ButtonMoveableIconSelector::addItem(const QString& key, const QString& source)
{
    // mKeys gives the order in which the dialog receives the items; mSources serves lookups by
    // key.
    mKeys.append(key);
    mSources.insert(key, source);
}

void ButtonMoveableIconSelector::setSelection(const QStringList& selection)
{
    mSelection = selection;
    updateText();
}

QStringList ButtonMoveableIconSelector::selection() const
{
    return mSelection;
}

void ButtonMoveableIconSelector::enabledDisplayMarker(const QString& text)
{
    mMarkerText = text;
}

void ButtonMoveableIconSelector::updateText()
{
    // The button carries no text; paintEvent() draws its content.
    setText(QString());
}

void ButtonMoveableIconSelector::onChooseFiles()
{
    const QStringList before = mSelection;
    MoveableIconSelectorDialog dialog(parentWidget());
    dialog.enabledDisplayMarker(mMarkerText);
    dialog.setMessageNoSelection(tr("Drag/drop here items to select"));
    for (const QString& key : qAsConst(mKeys)) {
        dialog.addItem(key, mSources.value(key));
    }
    dialog.setSelection(mSelection);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    mSelection = dialog.selection();
    // Lists compare in order, so rearranging the same keys counts as a change, while accepting
    // without one stays silent.
    if (mSelection != before) {
        emit selectionChanged();
        update();
        updateText();
    }
}

void ButtonMoveableIconSelector::paintEvent(QPaintEvent* event)
{
    // The base goes first, so that the thumbnails are drawn over the button's own look.
    QToolButton::paintEvent(event);
    QPainter painter(this);
    QColor gray(Qt::gray);
    gray.setAlphaF(0.5);
    painter.setPen(gray);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Cells are as high as the button is wide and are stacked downwards. At 80 by 240 their tops
    // are 0, 80 and 160, and the loop stops at 240 after three.
    QRect cell(0, 0, width(), width());
    if (mSelection.isEmpty()) {
        painter.drawPixmap(cell.adjusted(EMPTY_IMAGE_INSET, EMPTY_IMAGE_INSET, -EMPTY_IMAGE_INSET,
                               -EMPTY_IMAGE_INSET),
            mEmptyImage);
    }
    for (const QString& key : qAsConst(mSelection)) {
        const QRect inner
            = cell.adjusted(THUMBNAIL_INSET, THUMBNAIL_INSET, -THUMBNAIL_INSET, -THUMBNAIL_INSET);
        const QString source = mSources.value(key);
        mThumbnails.paint(&painter, source, source, inner);
        painter.drawRect(inner);
        cell.translate(0, cell.height());
        // Keys below the visible area are not painted, so no thumbnail is asked for them.
        if (cell.top() >= height()) {
            break;
        }
    }
    // The frames' faint pen would leave the count unreadable on the badge's grey.
    painter.setPen(palette().color(QPalette::ButtonText));
    // Counts the whole selection, including keys that found no room.
    DrawGuiElement::drawCountIndicator(&painter, rect(), mSelection.size());
}
