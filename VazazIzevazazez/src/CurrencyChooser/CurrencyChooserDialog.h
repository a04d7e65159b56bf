#pragma once

#include "DialogGeometry/Dialog.h"

#include <QStringList>

class CurrencyListWidget;
class QCheckBox;
class QTableWidgetItem;
class SearchLineEdit;

// Picks one currency from a searchable table: the common currencies, or every currency of
// the currency table. Unlike the language chooser, OK needs no selection.
class CurrencyChooserDialog : public Dialog {
    Q_OBJECT

public:
    CurrencyChooserDialog(QWidget* parent, const QStringList& disabledCodes = QStringList());

    // Empty when no row is current, which the caller takes as no choice.
    QString selectedCode();
    bool searchMatchCurrency(const QString& code);

    static QStringList commonCurrencies();

public slots:
    void onSearchChanged(const QString& text);
    void onToggledAllCurrencies(bool checked);
    void refresh();
    void onItemDoubleClicked(QTableWidgetItem* item);

private:
    SearchLineEdit* mSearchEdit;
    CurrencyListWidget* mTable;
    QCheckBox* mCheckAll;
    QString mSearchText;
    bool mShowAll;
    QStringList mDisabledCodes;
};
