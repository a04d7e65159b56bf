#pragma once

#include "panels/BlocHtmlContainer.h"

#include <QWidget>

class QVBoxLayout;

// Stacks the items of a container from the top.
class BlocHtmlWidget : public QWidget {
    Q_OBJECT
public:
    explicit BlocHtmlWidget(QWidget* parent = nullptr);

    void load(const BlocHtmlContainer& container);
    void clear();

private:
    QVBoxLayout* mLayout = nullptr;
};
