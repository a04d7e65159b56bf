#pragma once

#include "DialogGeometry/Dialog.h"

#include <QMap>
#include <QStringList>

class CountryListWidget;
class QCheckBox;
class QComboBox;
class QTableWidgetItem;
class SearchLineEdit;

// Picks one country code from a searchable table with flags and world regions. Its static
// part holds the language and country codes of the platform's locale database, built once.
class CountryChooserDialog : public Dialog {
    Q_OBJECT

public:
    CountryChooserDialog(QWidget* parent, const QStringList& disabledCodes = QStringList());

    QString selectedCode();
    bool searchMatch(const QString& code);

    static void initCodesLangueAndCountries();
    static QStringList allCountryCodes();
    static QStringList allLanguageCodes();
    static QString countryName(const QString& code);
    static QStringList commonUsedCountries();
    static QString pixmapFlag(const QString& code);
    static void fillComboBox(QComboBox* combo);

public slots:
    void onSearchChanged(const QString& text);
    void onToggledAll(bool checked);
    void refresh();
    void onItemDoubleClicked(QTableWidgetItem* item);

private:
    SearchLineEdit* mSearchEdit;
    CountryListWidget* mTable;
    QCheckBox* mCheckAll;
    QString mSearchText;
    bool mShowAll;
    QStringList mDisabledCodes;

    // Every locale name, e.g. fr_CA; every country part of them in lower case, e.g. ca; both
    // sorted. The map gives a lower-case country code's QLocale::Country.
    static QStringList mAllLanguageCodes;
    static QStringList mAllCountriesCodes;
    static QMap<QString, int> mCountryCodeByIsoCode;
};
