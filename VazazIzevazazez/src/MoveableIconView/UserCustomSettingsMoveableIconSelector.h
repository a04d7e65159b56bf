#pragma once

#include "DialogGeometry/UserCustomPropertyDialog.h"

#include <QList>

// What the icon selector keeps beside its geometry: the thumbnail size and the splitter.
class UserCustomSettingsMoveableIconSelector : public UserCustomPropertyDialog {
public:
    UserCustomSettingsMoveableIconSelector();

    void sync() override;
    void restoreGeometry(QWidget* widget) override;
    void saveGeometry(QWidget* widget) override;

    int mThumbSize = 300;
    QList<int> mSizesSplitter;
};
