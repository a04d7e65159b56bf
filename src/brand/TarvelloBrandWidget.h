#pragma once

#include <QPixmap>
#include <QWidget>

class QGridLayout;
class QLabel;

// The brand header of the About sheet: the logo with the version and build lines laid over its
// lower right part, all following the widget's width.
class TarvelloBrandWidget : public QWidget {
    Q_OBJECT
public:
    TarvelloBrandWidget(QWidget* parent, const QColor& background, const QColor& text);

    void updateGui();
    void setDisplay_BUILD_NUMBER(bool on);
    void addLabel(QGridLayout* grid, int row, const QString& text);

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    QLabel* label() const { return mLabel; }
    QWidget* textHolder() const { return mTextHolder; }
    QRect logoRect() const { return mLogoRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mLogo;
    QWidget* mTextHolder;
    QRect mLogoRect;
    QLabel* mLabel;
    bool mDisplayBuild = true;
};
