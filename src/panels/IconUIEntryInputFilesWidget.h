#pragma once

#include "panels/BlocHtmlContainer.h"
#include "panels/IconUIEntryWidget.h"

#include "TrCheckupInformation.h"

// The input-files tile: how many files and folders the project translates.
class IconUIEntryInputFilesWidget : public IconUIEntryWidget {
    Q_OBJECT
public:
    explicit IconUIEntryInputFilesWidget(QWidget* parent = nullptr);

    // Changes only when check-up counts arrive.
    void updateGui() override { }
    const BlocHtmlContainer& container() const { return mContainer; }
    // Shows nothing until the next check-up reports its counts.
    void clearCounts();

public slots:
    void onRetrieveCheckupInfos(TrCheckupInformation information);

private:
    void redraw();

    TrCheckupInformation mInfos;
    BlocHtmlContainer mContainer;
};
