#pragma once

#include <QMap>
#include <QPixmap>
#include <QTableWidget>

// The country table: name with flag, code, world region.
class CountryListWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit CountryListWidget(QWidget* parent = nullptr);

    void clearAllRows();
    void initTableWidget();
    void addLine(QTableWidget* table, const QString& code, bool enabled);
    void refreshLine(int row, const QString& code);
    void removeRow(int row);
    QString isoCode(int row);

    // Flag picture of each code shown so far, keyed by the code as given.
    static QMap<QString, QPixmap> mMapCacheFlags;
};
