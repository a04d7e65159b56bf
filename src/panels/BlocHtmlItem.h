#pragma once

#include <QColor>
#include <QString>

// One styled line or paragraph of a summary block.
class BlocHtmlItem {
public:
    BlocHtmlItem();

    QString text;
    QColor textColor;
    QColor backgroundColor;
    int fontSize;
    bool bold;
    bool elide;
    QColor borderColor;
    QString fontFamily;
};
