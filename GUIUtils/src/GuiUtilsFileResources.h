#pragma once

#include <QString>

// Resource paths of the toolkit's own icons, so that widgets do not spell them.
class GuiUtilsFileResources {
public:
    GuiUtilsFileResources();

    static QString iconCheck(bool ok);
    // 1 ok, 0 ko, anything else not applicable.
    static QString iconCheck(int state);
    static QString iconToolbarPath();
    static QString iconMiscPath();
    static QString iconMultilangElement();
};
