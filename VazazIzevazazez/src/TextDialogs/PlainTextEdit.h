#pragma once

#include <QPlainTextEdit>

// A plain-text editor with an optional length limit; also turns text editors into code views.
class PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PlainTextEdit(QWidget* parent = nullptr);

    // A negative limit means none.
    void setMaxLength(int maximum);
    int maxChar() const;

    QSize sizeHint() const override;

    static void makeCodingPlainText(QWidget* widget);

signals:
    void modified();

public slots:
    void onTextChanged();

private:
    int mMaxChar = -1;
    bool mCutting = false;
};
