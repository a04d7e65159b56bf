#pragma once

#include "Button.h"

// The "Add new item" button that sits in the middle of an empty item view; its owner
// shows, hides and re-centres it.
class ButtonCentralAddItemView : public Button {
    Q_OBJECT

public:
    explicit ButtonCentralAddItemView(QWidget* parent = nullptr);

    void putInViewCenter(QWidget* view);
};
