#pragma once

#include <QWidget>

class DateEdit;

// The date field with its calendar popup, opened for the picture.
class DateEditPage : public QWidget {
    Q_OBJECT

public:
    explicit DateEditPage(QWidget* parent = nullptr);
    void showcase();

private:
    DateEdit* mEdit = nullptr;
};
