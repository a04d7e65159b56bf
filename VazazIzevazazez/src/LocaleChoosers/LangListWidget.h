#pragma once

#include <QMap>
#include <QPixmap>
#include <QTableWidget>

// The language table: own name with a small flag, code, English language and country names.
class LangListWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit LangListWidget(QWidget* parent = nullptr);

    void clearAllRows();
    void initTableWidget();
    void addLine(QTableWidget* table, const QString& code, bool enabled);
    void refreshLine(int row, const QString& code);
    void removeRow(int row);
    QString isoCode(int row);

    // Small flag picture of each code shown so far, keyed by the code as given.
    static QMap<QString, QPixmap> mMapCacheFlags;
};
