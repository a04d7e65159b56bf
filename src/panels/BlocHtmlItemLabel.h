#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

// The text of an item. Wrapped, it breaks between words and after the marks its text holds,
// and anywhere inside a run wider than the line, so every line fits; its size is that of the
// lines it paints. Not wrapped, it is a plain label.
class BlocHtmlItemLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlocHtmlItemLabel(QWidget* parent = nullptr);

    // The pieces of text() on each line painted at the label's width, in order.
    QStringList shownLines() const;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wraps() const;
    // Lays text() out in lines `width` pixels wide; returns the height they take.
    int layOut(QTextLayout& layout, int width) const;
    // What the frame and the margin take around the text.
    QSize chrome() const;
};
