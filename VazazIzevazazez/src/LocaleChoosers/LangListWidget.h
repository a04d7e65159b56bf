#pragma once

#include "LocaleChoosers/CodeTableWidget.h"

#include <QMap>
#include <QPixmap>

// The language table: own name with a small flag, code, English language and country names.
class LangListWidget : public CodeTableWidget {
    Q_OBJECT

public:
    explicit LangListWidget(QWidget* parent = nullptr);

    // Small flag picture of each code shown so far, keyed by the code as given.
    static QMap<QString, QPixmap> mMapCacheFlags;

protected:
    int appendRow(QTableWidget* table, bool enabled) override;
    QStringList lineTexts(const QString& code) const override;
    std::optional<QPixmap> flag(const QString& code) const override;
};
