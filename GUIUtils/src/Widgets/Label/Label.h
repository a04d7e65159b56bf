#pragma once

#include <QLabel>

// A word-wrapped label whose minimum height follows its text, optionally clickable.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

    void setClickable(bool clickable);
    bool isClickable() const;
    void setTextColor(const QColor& color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool mClickable = false;
};
