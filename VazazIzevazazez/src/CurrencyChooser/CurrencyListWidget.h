#pragma once

#include "LocaleChoosers/CodeTableWidget.h"

// The currency table: name, ISO code, symbol; the name cell keeps the code as user data.
class CurrencyListWidget : public CodeTableWidget {
    Q_OBJECT

public:
    explicit CurrencyListWidget(QWidget* parent = nullptr);

protected:
    int appendRow(QTableWidget* table, bool selectable) override;
    QStringList lineTexts(const QString& code) const override;
};
