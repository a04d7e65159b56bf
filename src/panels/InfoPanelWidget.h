#pragma once

#include "panels/BlocHtmlContainer.h"

#include <QImage>
#include <QWidget>

class BlocHtmlWidget;

// A clickable rounded panel showing a list of items, or an icon with a centred title and text
// while the list is empty.
class InfoPanelWidget : public QWidget {
    Q_OBJECT
public:
    explicit InfoPanelWidget(QWidget* parent = nullptr);

    void setIcon(const QString& path);
    void setEmptyText(const QString& title, const QString& text);
    void setText(const BlocHtmlContainer& container);

    bool isHovered() const { return mHovered; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mPressed = false;
    bool mHovered = false;
    QImage mIcon;
    QImage mIconHover;
    QImage mIconFaint;
    QSize mIconSize;
    BlocHtmlContainer mText;
    BlocHtmlContainer mEmpty;
    BlocHtmlWidget* mTextBlock;
};
