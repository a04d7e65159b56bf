#pragma once

#include <QWidget>

class LineEdit;

// A line edit that suggests language names as the user types.
class AutoSuggestPage : public QWidget {
    Q_OBJECT

public:
    explicit AutoSuggestPage(QWidget* parent = nullptr);

    // Types a few letters, so that the suggestions open.
    void showcase();

private:
    LineEdit* mEdit = nullptr;
};
