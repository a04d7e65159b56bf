#pragma once

#include <QTemporaryDir>
#include <QWidget>

class QLabel;

// A moveable icon view with tiles of pictures and of text, and a line with the signals of
// the last change.
class MoveableIconViewPage : public QWidget {
    Q_OBJECT

public:
    explicit MoveableIconViewPage(QWidget* parent = nullptr);

private:
    void report(const QString& signal);

    QLabel* mReport = nullptr;
};

// The icon selector's button with three chosen pictures; a click opens the selector.
class IconSelectorPage : public QWidget {
    Q_OBJECT

public:
    explicit IconSelectorPage(QWidget* parent = nullptr);

private:
    QTemporaryDir mImages;
};
