#pragma once

#include "theme/ButtonDunmark.h"

#include <QPointer>
#include <QToolBar>

class Label;
class QMainWindow;
class WidgetVerdanto;

// The main window's toolbar: the way to the projects, the project settings, a refresh, the
// reset of translations and the translation service. Every action is refused while the
// central panel runs a check-up or a translation.
class CelvarMainToolbar : public QToolBar {
    Q_OBJECT

public:
    CelvarMainToolbar(QMainWindow* window, WidgetVerdanto* panel);

    void addSeparator();
    void addStretch();
    void addSpacer(int width);
    void finalizeLayout();
    ButtonDunmark* addButton(const QString& image, ButtonDunmark::StyleButton style);
    QWidget* parentDialogWidget() const;

    ButtonDunmark* logoButton() const { return mLogo; }
    Label* projectsLabel() const { return mProjectsLabel; }
    ButtonDunmark* projectSettingsButton() const { return mProjectSettings; }
    ButtonDunmark* refreshButton() const { return mRefresh; }
    ButtonDunmark* resetButton() const { return mReset; }
    ButtonDunmark* apiSettingsButton() const { return mApiSettings; }

public slots:
    void onClickLogo();
    void openProjectSettings(const QString& sheetKey = QString());
    void openApiSettings();
    void onResetTranslations();
    void onRefreshTranslations();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool refusedWhileBusy();

    QPointer<WidgetVerdanto> mPanel;
    ButtonDunmark* mLogo = nullptr;
    Label* mProjectsLabel = nullptr;
    ButtonDunmark* mProjectSettings = nullptr;
    ButtonDunmark* mRefresh = nullptr;
    ButtonDunmark* mReset = nullptr;
    ButtonDunmark* mApiSettings = nullptr;
};
