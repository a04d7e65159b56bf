#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

// A label whose text, wrapped, breaks between words and after the marks its text holds, and
// anywhere inside a run wider than the line, so every line fits and the label asks for no
// more width than one character; its size is that of the lines it paints. Not wrapped, it is
// a plain label.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    // Sets a text that may also break after each "/" and "\": paths hold no blanks, and a
    // long path goes on to the next line at a folder's end rather than inside its name.
    void setTextWithPathBreaks(const QString& text);
    // text() as the user reads it, without the marks setTextWithPathBreaks adds.
    QString plainText() const;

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
