#pragma once

#include <QColor>
#include <QVariant>
#include <QWidget>

class Button;
class QLabel;

// A rounded tag with a text and a small remove button; the first click asks for its
// removal and deletes it.
class RemoveableLabel : public QWidget {
    Q_OBJECT

public:
    explicit RemoveableLabel(const QString& text, QWidget* parent = nullptr);
    explicit RemoveableLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    void setData(const QVariant& data);
    void setColorBg(const QColor& color);
    void setColorBorder(const QColor& color);

signals:
    void requestRemove(QVariant data);
    void requestRemove();

public slots:
    void onRemove();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();

    QString mText;
    QVariant mData;
    bool mRemoved = false;
    QLabel* mLabel = nullptr;
    Button* mButtonRemove = nullptr;
    QColor mColorBg;
    QColor mColorBorder;
};
