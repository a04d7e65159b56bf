#pragma once

#include "Preferences/BaseAppSettingSheet.h"

class TarvelloBrandWidget;

// The application's brand header and where its settings file lies.
class AboutTarvelloSheet : public BaseAppSettingSheet {
    Q_OBJECT

public:
    AboutTarvelloSheet(const QString& title, UserApplicationSettings* settings);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TarvelloBrandWidget* mBrand;
};
