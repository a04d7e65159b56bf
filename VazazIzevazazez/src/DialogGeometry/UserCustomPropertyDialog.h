#pragma once

#include "Serializable.h"

class QWidget;

// Custom values a widget keeps beside its geometry in "dialog_geometry.xml".
class UserCustomPropertyDialog : public Serializable {
public:
    UserCustomPropertyDialog();

    void sync() override = 0;
    // Applies the loaded (or default) values to the widget.
    virtual void restoreGeometry(QWidget* widget) = 0;
    // Takes the current values from the widget.
    virtual void saveGeometry(QWidget* widget) = 0;
};
