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
    // The width its widest item needs on a single line; 0 when it holds none.
    int naturalWidth() const;

private:
    QVBoxLayout* mLayout = nullptr;
};
