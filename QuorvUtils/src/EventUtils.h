#pragma once

class QKeyEvent;

// Recognises key presses by meaning rather than by key code.
class EventUtils {
public:
    EventUtils() = delete;

    static bool match_KeyDelete(QKeyEvent* event);
};
