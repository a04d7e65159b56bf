/*
 * Shows the open project's name and type label in one text block, which updateGui() refills; with
 * no project open, it leaves the block as it was.
 */
#pragma once

#include "TrCheckupInformation.h"

#include <QWidget>

class BlocHtmlWidget;

// The project panel: the open project's name and type.
class PanelGeneralInfosWidget : public QWidget {
    Q_OBJECT
public:
    explicit PanelGeneralInfosWidget(QWidget* parent = nullptr);

    void updateGui();
    BlocHtmlWidget* textBlock() const { return mText; }

public slots:
    void onProjectLoad();
    void onRetrieveCheckupInfos(TrCheckupInformation information);

private:
    BlocHtmlWidget* mText;
    TrCheckupInformation mInfos;
};
