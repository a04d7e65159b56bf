#pragma once

#include "LocaleChoosers/CodeTableWidget.h"

#include <QMap>
#include <QPixmap>

// The country table: name with flag, code, world region.
class CountryListWidget : public CodeTableWidget {
    Q_OBJECT

public:
    explicit CountryListWidget(QWidget* parent = nullptr);

    // Flag picture of each code shown so far, keyed by the code as given.
    static QMap<QString, QPixmap> mMapCacheFlags;

protected:
    int appendRow(QTableWidget* table, bool enabled) override;
    QStringList lineTexts(const QString& code) const override;
    std::optional<QPixmap> flag(const QString& code) const override;
};
