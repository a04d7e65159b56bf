/*
 * Turns a row or column of buttons into requests that its owner answers. addButton() marks a
 * button with its kind in a dynamic property and passes its click on as the request signal found
 * in the table of kinds. connectWidgetSelection() remembers the bound view by type and leads its
 * selection signals to onSelectionChange(), which counts the selected rows, columns or keys.
 * refreshStateButtons() then enables or disables the buttons that need a selection.
 */
#include "ViewButtonBox/ViewButtonBox.h"

#include "ImageUtils.h"
#include "MoveableIconView/MoveableIconView.h"
#include "Widgets/Button/Button.h"
#include "Widgets/Button/ButtonCentralAddItemView.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

// Written by addButton() and read by getButton() and kindOf(), which find a button's kind through
// it.
const char* ViewButtonBox::PROP_BUTTON_DATA = "button_data";

namespace {

// Finds inherited signals too. The signature must be in Qt's normalised form, without spaces or
// the SIGNAL() macro, as the names are compared literally. Asking first avoids the warning that
// connect() prints for an unknown signal.
bool hasSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

// Each kind's picture and the request its click emits.
struct Kind {
    ViewButtonBox::StandardButton kind;
    const char* image;
    // In the form the SIGNAL() macro makes, ready for connect() but not for hasSignal().
    const char* request;
};

const Kind* findKind(int kind)
{
    // Static, so the returned pointer stays valid; a kind missing from the table gives null, which
    // the callers turn into no picture or no request.
    static const Kind kinds[] = {
        { ViewButtonBox::Add, ":/icon_action_button/action_add.png", SIGNAL(requestAddElement()) },
        { ViewButtonBox::Remove, ":/icon_action_button/action_remove.png",
            SIGNAL(requestRemoveSelection()) },
        { ViewButtonBox::Edit, ":/icon_action_button/action_edit.png",
            SIGNAL(requestEditSelection()) },
        { ViewButtonBox::SetDefault, ":/icon_action_button/set_default.png",
            SIGNAL(requestSetDefaultItem()) },
        { ViewButtonBox::Duplicate, ":/icon_action_button/action_duplicate.png",
            SIGNAL(requestDuplicateSelection()) },
        { ViewButtonBox::Save, ":/icon_action_button/action_save.svg",
            SIGNAL(requestSaveElement()) },
        { ViewButtonBox::Up, ":/icon_action_button/action_up.png", SIGNAL(requestUpSelection()) },
        { ViewButtonBox::Down, ":/icon_action_button/action_down.png",
            SIGNAL(requestDownSelection()) },
    };
    for (const Kind& entry : kinds) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

ViewButtonBox::ViewButtonBox(QWidget* parent)
    : QWidget(parent)
{
    mOuterLayout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    mOuterLayout->setContentsMargins(0, 0, 0, 0);
    mInnerLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    // The buttons go into the inner layout; the stretch behind it takes the spare room and keeps
    // them together at the start.
    mOuterLayout->addLayout(mInnerLayout, 0);
    mOuterLayout->addStretch(0);
    setOrientation(Qt::Vertical);
}

void ViewButtonBox::setOrientation(Qt::Orientation orientation)
{
    // Both layouts must turn together, or the stretch would no longer lie in the direction of the
    // buttons.
    mDirection = orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    mOuterLayout->setDirection(mDirection);
    mInnerLayout->setDirection(mDirection);
}

bool ViewButtonBox::event(QEvent* event)
{
    // The pictures and texts carry the palette's text colour, so they are styled again when it
    // changes; the event still goes on to QWidget.
    if (event->type() == QEvent::PaletteChange) {
        updateGui();
    }
    return QWidget::event(event);
}

void ViewButtonBox::updateGui()
{
    const QPalette palette = QGuiApplication::palette();
    const QList<Button*> buttons = findChildren<Button*>();
    for (Button* button : buttons) {
        // A copy for each button, so the style given to applyStyle() keeps its own colour and
        // picture.
        ButtonStyle style = mButtonStyle;
        style.mColorText = palette.color(QPalette::Text);
        style.mImage = imageSource(StandardButton(button->data().toInt()));
        button->applyStyle(style);
    }
}

QString ViewButtonBox::imageSource(ViewButtonBox::StandardButton kind)
{
    const Kind* entry = findKind(kind);
    return entry ? QString::fromLatin1(entry->image) : QString();
}

const char* ViewButtonBox::requestSignal(int kind)
{
    const Kind* entry = findKind(kind);
    return entry ? entry->request : nullptr;
}

void ViewButtonBox::addCommonViewButtons()
{
    addButton(Add);
    addButton(Remove);
    addButton(Edit);
}

QAbstractButton* ViewButtonBox::addButton(ViewButtonBox::StandardButton kind)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(30, 30);
    const QString source = imageSource(kind);
    // A kind without a picture still gets its button, just without an icon.
    if (!source.isEmpty()) {
        QPixmap pixmap(source);
        ImageUtils::colorize(pixmap, palette().color(QPalette::Text));
        button->setIcon(QIcon(pixmap));
    }
    mInnerLayout->addWidget(button, 0);
    // Recorded before the overload is called, because refreshStateButtons() there shows the box
    // according to this list.
    mOwnButtons.append(button);
    addButton(kind, button);
    refreshStateButtons(0);
    updateGui();
    return button;
}

// Also takes a button that lives elsewhere in the window: it is driven by the selection and emits
// the requests, but is not put into the layout. A box that has just such buttons stays hidden.
QAbstractButton* ViewButtonBox::addButton(
    ViewButtonBox::StandardButton kind, QAbstractButton* button)
{
    if (!button) {
        return nullptr;
    }
    // Clicking the button then leaves the keyboard focus in the view.
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty(PROP_BUTTON_DATA, int(kind));
    // Signal is joined to signal, so a click leaves the box as the request without a slot between.
    // A kind outside the table emits nothing.
    if (const char* signal = requestSignal(kind)) {
        connect(button, SIGNAL(clicked()), this, signal);
    }
    mButtons.append(button);
    refreshStateButtons(0);
    return button;
}

void ViewButtonBox::addSpacing(int size)
{
    mInnerLayout->addSpacing(size);
}

void ViewButtonBox::removeButton(ViewButtonBox::StandardButton kind)
{
    QAbstractButton* button = getButton(kind);
    if (!button) {
        return;
    }
    mInnerLayout->removeWidget(button);
    // Both lists must forget the button before it is deleted, since later loops would use it. The
    // deletion also applies to a button that was passed in from outside.
    mButtons.removeAll(button);
    mOwnButtons.removeAll(button);
    delete button;
}

QAbstractButton* ViewButtonBox::getButton(ViewButtonBox::StandardButton kind) const
{
    for (QAbstractButton* button : mButtons) {
        const QVariant value = button->property(PROP_BUTTON_DATA);
        // The validity test separates a missing property from a kind whose number is 0. With two
        // buttons of one kind, the first added is returned.
        if (value.isValid() && value.toInt() == int(kind)) {
            return button;
        }
    }
    return nullptr;
}

void ViewButtonBox::applyStyle(const ButtonStyle& style)
{
    // Kept for updateGui(), which applies it again after a palette change; the copy below takes
    // the picture, which differs for each button.
    mButtonStyle = style;
    ButtonStyle copy = style;
    const QPalette palette = QGuiApplication::palette();
    const QList<Button*> buttons = findChildren<Button*>();
    for (Button* button : buttons) {
        copy.mImage = imageSource(StandardButton(button->data().toInt()));
        button->applyStyle(copy);
        QPixmap pixmap(copy.mImage);
        ImageUtils::colorize(pixmap, palette.color(QPalette::Text));
        button->setIcon(QIcon(pixmap));
    }
}

void ViewButtonBox::connectDoubleClicForEdition(QWidget* view)
{
    if (!view) {
        return;
    }
    // Serves the item widgets, which have these signals; a plain QTableView has neither and is
    // left unconnected.
    if (hasSignal(view, "itemDoubleClicked(QTableWidgetItem*)")) {
        connect(view, SIGNAL(itemDoubleClicked(QTableWidgetItem*)), this,
            SIGNAL(requestEditSelection()));
    }
    if (hasSignal(view, "itemDoubleClicked(QListWidgetItem*)")) {
        connect(view, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this,
            SIGNAL(requestEditSelection()));
    }
}

void ViewButtonBox::connectWidgetSelection(QObject* source)
{
    // A null source unbinds: the earlier view no longer drives the buttons.
    mSelectionModel = qobject_cast<QItemSelectionModel*>(source);
    // A QTableWidget is also a QTableView, so both pointers are set for it. Its selection then
    // arrives by two signals, which does no more than count the same selection twice.
    mTableWidget = qobject_cast<QTableWidget*>(source);
    mTableView = qobject_cast<QTableView*>(source);
    mListWidget = qobject_cast<QListWidget*>(source);
    mMoveableIconView = qobject_cast<MoveableIconView*>(source);
    if (!source) {
        refreshStateButtons(0);
        return;
    }

    if (mMoveableIconView) {
        // The view's own central button makes the same request as Add; the unique connection keeps
        // a repeated binding from doubling it.
        if (ButtonCentralAddItemView* central = mMoveableIconView->newItemCentralButton()) {
            connect(central, &QAbstractButton::clicked, this, &ViewButtonBox::requestAddElement,
                Qt::UniqueConnection);
        }
    }
    // Qt creates a new selection model in setModel(), so a view should have its model before it is
    // bound; without one, nothing is connected at this step.
    if (mTableView && mTableView->selectionModel()) {
        connect(mTableView->selectionModel(),
            SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(onSelectionChange()));
    }
    // Only signals: a view's selectionChanged is a protected slot and is never matched here.
    if (hasSignal(source, "selectionChanged(QItemSelection,QItemSelection)")) {
        connect(source, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(onSelectionChange()));
    }
    if (hasSignal(source, "selectionChanged()")) {
        connect(source, SIGNAL(selectionChanged()), this, SLOT(onSelectionChange()));
    }
    // Such a source sends its own number, which is used directly as the count of selected
    // elements.
    if (hasSignal(source, "selectionChanged(int)")) {
        connect(source, SIGNAL(selectionChanged(int)), this, SLOT(onSelectionChange(int)));
    }
    if (hasSignal(source, "itemSelectionChanged()")) {
        connect(source, SIGNAL(itemSelectionChanged()), this, SLOT(onSelectionChange()));
    }
    // The buttons that need a selection stay disabled until the source next reports one.
    refreshStateButtons(0);
}

int ViewButtonBox::kindOf(const QAbstractButton* button)
{
    const QVariant value = button->property(PROP_BUTTON_DATA);
    if (value.isValid()) {
        return value.toInt();
    }
    // For a button without the property, the kind may be in the data of its action, provided it
    // has exactly one; otherwise the result is 0.
    const QList<QAction*> actions = button->actions();
    if (actions.size() == 1) {
        return actions.first()->data().toInt();
    }
    return 0;
}

void ViewButtonBox::refreshStateButtons(int count)
{
    for (QAbstractButton* button : qAsConst(mButtons)) {
        const int kind = kindOf(button);
        // Relies on the order of the enumeration: the kinds from Remove to Down need a selection,
        // and a kind outside that range keeps its state. A value inserted between them falls under
        // the rule too.
        if (kind >= Remove && kind <= Down) {
            button->setEnabled(count > 0);
        }
    }
    setVisible(!mOwnButtons.isEmpty());
}

void ViewButtonBox::onSelectionChange()
{
    QItemSelectionModel* model = nullptr;
    int behavior = QAbstractItemView::SelectRows;
    if (mSelectionModel) {
        model = mSelectionModel;
        behavior = QAbstractItemView::SelectRows;
    }
    // Later tests override earlier ones; for a QTableWidget both this and the next give the same
    // model. A bare selection model has no behaviour of its own and is counted by rows.
    if (mTableView) {
        model = mTableView->selectionModel();
        behavior = mTableView->selectionBehavior();
    }
    if (mTableWidget) {
        model = mTableWidget->selectionModel();
        behavior = mTableWidget->selectionBehavior();
    }
    if (mListWidget) {
        model = mListWidget->selectionModel();
        behavior = mListWidget->selectionBehavior();
    }
    if (model) {
        // Both calls count complete lines, not cells: two full rows of a five-column table are ten
        // indexes but count as 2, while a single selected cell there counts as 0. In a one-column
        // list each selected item is a full row.
        const int count = behavior == QAbstractItemView::SelectColumns
            ? model->selectedColumns(0).size()
            : model->selectedRows(0).size();
        onSelectionChange(count);
    }
    // The icon view is counted by its selected keys, as no selection model is taken from it.
    if (mMoveableIconView) {
        onSelectionChange(mMoveableIconView->selectedKeys().size());
    }
}

void ViewButtonBox::onSelectionChange(int count)
{
    refreshStateButtons(count);
}
