#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// Colour rules shared by the whole user interface: notification colours, the accent
// colour of the switches, grey and mix of colours, and the style-sheet text forms.
// Only static operations; never instantiated.
class ColorUtils : public QObject {
    Q_OBJECT

public:
    enum NotificationType {
        NotificationNone = 0,
        NotificationInfo = 1,
        NotificationSuccess = 2,
        NotificationWarning = 3,
        NotificationError = 4
    };

    static QColor bootstrapColorText(NotificationType type);
    static QColor bootstrapColorBackground(NotificationType type);

    static void setCurrentAppleAccentColor(const QColor& color);
    static QColor appleAccentColor();

    static QColor grayColor(const QColor& color);
    static QColor interpolate(QColor a, QColor b, double x);

    static QString colorToCss(const QColor& color, bool force = false);
    static QColor colorFromCss(const QString& text);

    static QColor mCurrentAppleAccentColor;

private:
    ColorUtils() = delete;
};
