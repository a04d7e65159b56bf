#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Lays its items out from left to right and wraps them onto a new line, like words in a
// paragraph; the height it needs grows as the width shrinks.
class FlowLayout : public QLayout {
    Q_OBJECT

public:
    FlowLayout(QWidget* parent, int margin, int spacing);
    FlowLayout(int margin, int spacing);
    ~FlowLayout() override;

    // QLayout's own spacing is kept equal, for code that reaches the layout as a QLayout.
    void setSpacing(int spacing);
    int spacing() const;
    int horizontalSpacing() const;
    int verticalSpacing() const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

    void insertWidget(int index, QWidget* widget);
    QList<QWidget*> allWidgets() const;
    static QList<QWidget*> allWidgets(QLayout* layout);
    void resetLayout();
    void deleteAllWidgetsFromLayout();

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;
    int itemSpacing(QLayoutItem* item, Qt::Orientation orientation) const;

    QList<QLayoutItem*> mItems;
    int mHorizontalSpacing;
    int mVerticalSpacing;
};
