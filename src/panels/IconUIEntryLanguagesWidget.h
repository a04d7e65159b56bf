#pragma once

#include "panels/IconUIEntryWidget.h"

// The languages tile: how many languages the project translates into, and from which.
class IconUIEntryLanguagesWidget : public IconUIEntryWidget {
    Q_OBJECT
public:
    explicit IconUIEntryLanguagesWidget(QWidget* parent = nullptr);

    void updateGui() override;
};
