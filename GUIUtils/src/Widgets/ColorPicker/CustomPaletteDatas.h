#pragma once

#include "Serializable.h"

#include <QColor>
#include <QList>

// The colours of a colour picker's custom palette; an invalid colour is an empty cell.
class CustomPaletteDatas : public Serializable {
public:
    CustomPaletteDatas();
    CustomPaletteDatas(const CustomPaletteDatas& other) = default;
    CustomPaletteDatas& operator=(const CustomPaletteDatas& other) = default;
    // Copies the serialisation state and takes over the list.
    CustomPaletteDatas& operator=(CustomPaletteDatas&& other);

    void sync() override;

    QList<QColor>& colors() { return mColors; }
    const QList<QColor>& colors() const { return mColors; }

private:
    QList<QColor> mColors;
};
