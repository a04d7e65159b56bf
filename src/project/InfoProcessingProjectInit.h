#pragma once

#include <QMetaType>

// What the project loading job is given besides the project; travels in its map.
class InfoProcessingProjectInit {
public:
    bool mFlag = false;
};

Q_DECLARE_METATYPE(InfoProcessingProjectInit)
