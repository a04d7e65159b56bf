#pragma once

#include "panels/BlocHtmlItem.h"
#include "widgets/WrappingLabel.h"

#include <QWidget>

// Shows one item in a rounded box.
class BlocHtmlItemWidget : public QWidget {
    Q_OBJECT
public:
    BlocHtmlItemWidget(QWidget* parent, const BlocHtmlItem& item);

    WrappingLabel* label() const { return mLabel; }
    // The text as the label shows it, without the line-break marks it may hold.
    QString shownText() const;
    // The width the item needs to show its text on a single line.
    int naturalWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BlocHtmlItem mItem;
    WrappingLabel* mLabel;
};
