/*
 * Registers two pages fed by the same six pictures, which are painted at run time instead of read
 * from image files. The first puts them as tiles into a moveable icon view and shows the view's
 * signals in a label. The second saves them as PNG files in a temporary directory, gives the paths
 * to a selector button and lists its selection. Neither page has a showcase.
 */
#include "IconViewPages.h"

#include "GalleryPages.h"
#include "MoveableIconView/ButtonMoveableIconSelector.h"
#include "MoveableIconView/MoveableIconItem.h"
#include "MoveableIconView/MoveableIconView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const bool registered
    = GalleryPages::add(80, "Moveable icon view", [] { return new MoveableIconViewPage; });
const bool registeredSelector
    = GalleryPages::add(81, "Icon selector", [] { return new IconSelectorPage; });

struct Picture {
    // Serves as the tile's key and text on one page and as the file name on the other, so it must
    // be unique and fit for a file name.
    const char* key;
    const char* top;
    // Ends the sky gradient and, darkened, also colours the hill.
    const char* bottom;
};

const Picture PICTURES[] = {
    { "Lagoon", "#8ecae6", "#219ebc" },
    { "Meadow", "#b7e4c7", "#2d6a4f" },
    { "Dune", "#ffe8a3", "#e09f3e" },
    { "Dusk", "#ffafcc", "#7b2cbf" },
    { "Ember", "#ffba08", "#d00000" },
    { "Slate", "#adb5bd", "#343a40" },
};

// A landscape of our own: a sky gradient, a sun and a hill.
QImage picture(const Picture& p, const QSize& size = QSize(320, 240))
{
    // The new image holds undefined pixels; the gradient covers them all before the sun and the
    // hill are drawn on top.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(p.top));
    sky.setColorAt(1, QColor(p.bottom));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    // Positions are fractions of the size, so the scene scales with it. At 320 by 240 the sun's
    // centre is at (230.4, 72) and its radius is 28.8; both radii use the height, which keeps it
    // round.
    painter.drawEllipse(QPointF(size.width() * 0.72, size.height() * 0.3), size.height() * 0.12,
        size.height() * 0.12);
    // A factor of 160 divides the colour's brightness by 1.6, which sets the hill off from the
    // lower sky.
    painter.setBrush(QColor(QColor(p.bottom).darker(160)));
    // The hill is the upper part of an ellipse larger than the image. At 320 by 240 its box starts
    // at (-64, 148.8) and measures 448 by 192, so both sides and the bottom fall outside and are
    // clipped.
    painter.drawEllipse(
        QRectF(-size.width() * 0.2, size.height() * 0.62, size.width() * 1.4, size.height() * 0.8));
    return image;
}

} // namespace

MoveableIconViewPage::MoveableIconViewPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Drag tiles to reorder them; hover a tile for its trash button; "
                                 "double-click to ask for an edit.",
        this));
    auto* view = new MoveableIconView(this);
    view->setItemSizeHint(QSize(140, 120));
    view->enabledDisplayMarker("Cover");
    for (const Picture& p : PICTURES) {
        // Tiles are created as children of the viewport, the part of the view that shows its
        // content, not of the view itself.
        auto* tile = new MoveableIconItem(view->viewport());
        tile->setKey(p.key);
        tile->setText(p.key);
        tile->setPixmap(QPixmap::fromImage(picture(p)));
        view->addItem(tile, -1, true);
    }
    auto* text = new MoveableIconItem(view->viewport());
    text->setKey("note");
    text->setText("A tile without a picture shows its text");
    view->addItem(text, -1, true);
    view->itemAt(1)->setSelected(true);
    layout->addWidget(view, 1);

    mReport = new QLabel("Change the tiles to see the signals.", this);
    layout->addWidget(mReport);
    connect(view, &MoveableIconView::requestReorderItem, this,
        [this](const QString& key, int n) { report(QString("reorder %1 → %2").arg(key).arg(n)); });
    connect(view, &MoveableIconView::requestRemoveMoveableItem, this,
        [this](const QString& key) { report("remove " + key); });
    connect(view, &MoveableIconView::requestEditMoveableItem, this,
        [this](const QString& key) { report("edit " + key); });
}

void MoveableIconViewPage::report(const QString& signal)
{
    mReport->setText(signal);
}

IconSelectorPage::IconSelectorPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* button = new ButtonMoveableIconSelector(this);
    button->setFixedSize(110, 330);
    button->enabledDisplayMarker("Cover");
    for (const Picture& p : PICTURES) {
        // The directory is a member, so the files last as long as the page; QTemporaryDir removes
        // them when it is destroyed.
        const QString path = mImages.filePath(QString(p.key) + ".png");
        // The ".png" ending selects the file format. The picture is written before the button gets
        // its path, so the file is there by then.
        picture(p).save(path);
        button->addItem(p.key, path);
    }
    button->setSelection({ "Dusk", "Lagoon", "Ember" });
    layout->addWidget(button, 0, Qt::AlignTop);

    auto* label = new QLabel(this);
    label->setWordWrap(true);
    // Captures the two pointers by value, because it runs again after the constructor has
    // returned. It is called once by hand for the starting selection, then on each
    // selectionChanged().
    auto show = [label, button] {
        label->setText("Chosen: " + button->selection().join(", ")
            + "\n\nClick the pictures to choose others in the selector.");
    };
    show();
    connect(button, &ButtonMoveableIconSelector::selectionChanged, label, show);
    layout->addWidget(label, 1, Qt::AlignTop);
}
