#pragma once

class QWidget;
class ViewButtonBox;

// The frame of the two list editors of the project settings: a column of Add, Remove, Edit,
// Up and Down buttons to the left of the list, bound to its selection, a double-click asking
// for an edit. Returns the button box, a child of editor.
ViewButtonBox* layOutListEdition(QWidget* editor, QWidget* list);
