#pragma once

#include <QWidget>

class BlocHtmlWidget;
class Button;
class ImageDisplayWidget;
class TrApiModule_Base;

// A clickable summary tile: a picture on top, a settings button and a text block below.
class IconUIEntryWidget : public QWidget {
    Q_OBJECT
public:
    explicit IconUIEntryWidget(QWidget* parent = nullptr);

    virtual void updateGui() = 0;

    ImageDisplayWidget* image() const { return mImage; }
    BlocHtmlWidget* textBlock() const { return mText; }
    Button* settingsButton() const { return mButton; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    static TrApiModule_Base* pluginApi();
    void placeChildren();

    ImageDisplayWidget* mImage;
    BlocHtmlWidget* mText;
    Button* mButton;
    int mTitleSize = 14;
    int mTextSize = 12;
};
