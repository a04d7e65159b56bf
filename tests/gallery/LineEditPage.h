#pragma once

#include <QWidget>

// The line edit: plain, with a validator, with a unit and a currency at its right end, read
// only, and a line counting what it reports.
class LineEditPage : public QWidget {
    Q_OBJECT

public:
    explicit LineEditPage(QWidget* parent = nullptr);

private:
    int mModified = 0;
    int mDelayed = 0;
};
