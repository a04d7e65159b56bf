#pragma once

#include "Widgets/Button/ButtonStyle.h"

#include <QBoxLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

class MoveableIconView;
class QAbstractButton;
class QItemSelectionModel;
class QListWidget;
class QTableView;
class QTableWidget;

// A column (or row) of square tool buttons beside a list or table: each button stands for a
// kind and its click emits that kind's request signal. Every kind but Add is enabled only
// while the bound view has a selection; the box hides while it holds no button of its own.
// A moveable icon view (or a subclass) counts its selected keys, and its central add button
// asks for an addition like the box's own.
class ViewButtonBox : public QWidget {
    Q_OBJECT

public:
    enum StandardButton {
        Add = 1,
        Remove = 2,
        Edit = 3,
        SetDefault = 4,
        Duplicate = 5,
        Save = 6,
        Up = 7,
        Down = 8,
    };
    Q_ENUM(StandardButton)

    // Dynamic property under which a registered button keeps its kind.
    static const char* PROP_BUTTON_DATA;

    explicit ViewButtonBox(QWidget* parent = nullptr);

    void setOrientation(Qt::Orientation orientation);
    bool event(QEvent* event) override;
    void updateGui();

    static QString imageSource(ViewButtonBox::StandardButton kind);

    void addCommonViewButtons();
    QAbstractButton* addButton(ViewButtonBox::StandardButton kind);
    // Registers a button made by the caller; it stays where the caller put it.
    QAbstractButton* addButton(ViewButtonBox::StandardButton kind, QAbstractButton* button);
    void addSpacing(int size);
    void removeButton(ViewButtonBox::StandardButton kind);
    QAbstractButton* getButton(ViewButtonBox::StandardButton kind) const;

    QAbstractButton* butAddElement() const { return getButton(Add); }
    QAbstractButton* butRemoveElements() const { return getButton(Remove); }
    QAbstractButton* butEditElements() const { return getButton(Edit); }
    QAbstractButton* butSetDefault() const { return getButton(SetDefault); }
    QAbstractButton* butDuplicateElements() const { return getButton(Duplicate); }
    QAbstractButton* butSaveElement() const { return getButton(Save); }

    void applyStyle(const ButtonStyle& style);
    void connectDoubleClicForEdition(QWidget* view);
    void connectWidgetSelection(QObject* source);
    void refreshStateButtons(int count);

signals:
    void requestSaveElement();
    void requestAddElement();
    void requestRemoveSelection();
    void requestEditSelection();
    void requestDuplicateSelection();
    void requestSetDefaultItem();
    void requestUpSelection();
    void requestDownSelection();

public slots:
    void onSelectionChange();
    void onSelectionChange(int count);

private:
    static const char* requestSignal(int kind);
    static int kindOf(const QAbstractButton* button);

    QBoxLayout* mOuterLayout;
    QBoxLayout* mInnerLayout;
    QList<QAbstractButton*> mButtons;
    QList<QAbstractButton*> mOwnButtons;
    QPointer<QItemSelectionModel> mSelectionModel;
    QPointer<QTableWidget> mTableWidget;
    QPointer<QTableView> mTableView;
    QPointer<QListWidget> mListWidget;
    QPointer<MoveableIconView> mMoveableIconView;
    QBoxLayout::Direction mDirection = QBoxLayout::LeftToRight;
    ButtonStyle mButtonStyle;
};
