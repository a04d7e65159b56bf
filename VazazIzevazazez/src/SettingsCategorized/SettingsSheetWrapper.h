#pragma once

#include <QScrollArea>

// The page of one sheet: the sheet fills it and scrolls when taller.
class SettingsSheetWrapper : public QScrollArea {
    Q_OBJECT

public:
    explicit SettingsSheetWrapper(QWidget* parent = nullptr);
};
