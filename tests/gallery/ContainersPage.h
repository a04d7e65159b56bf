#pragma once

#include <QWidget>

class GroupBoxExpandable;
class SlidingStackedWidget;

// A sliding page stack with buttons to move through it, and expandable group boxes.
class ContainersPage : public QWidget {
    Q_OBJECT

public:
    explicit ContainersPage(QWidget* parent = nullptr);

    // Opens the second group box and stops a slide half-way.
    void showcase();

private:
    SlidingStackedWidget* mStack;
    GroupBoxExpandable* mOpenBox;
};
