#pragma once

#include <QColor>
#include <QString>

// One styled line or paragraph of a summary block.
class BlocHtmlItem {
public:
    BlocHtmlItem();
    // An item with the text, pixel size and colour given, the rest at their defaults.
    static BlocHtmlItem create(const QString& text, int fontSize, const QColor& color);

    QString text;
    QColor textColor;
    QColor backgroundColor;
    int fontSize;
    bool bold;
    bool elide;
    // Where an elided text loses its characters.
    Qt::TextElideMode elideMode;
    QColor borderColor;
    QString fontFamily;
};
