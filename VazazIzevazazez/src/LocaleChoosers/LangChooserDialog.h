#pragma once

#include "DialogGeometry/Dialog.h"

#include <QLocale>
#include <QStringList>

class LangListWidget;
class QCheckBox;
class QTableWidgetItem;
class SearchLineEdit;

// Picks one or several language codes from a searchable table with flags. A short list of
// common codes shows first, every locale name of the platform on demand; some codes can be
// shown but refused.
class LangChooserDialog : public Dialog {
    Q_OBJECT

public:
    LangChooserDialog(QWidget* parent, const QStringList& disabledCodes = QStringList());

    void setMultiSelection();
    void setCommonIsoCode(const QStringList& codes);
    QString selectedCode();
    QStringList selectedCodes();
    bool searchMatch(const QString& code);

    static QString normalizeIso(const QString& code);
    // Resource path of the normal-size flag for a language code.
    static QString pixmapFlagFromLang(const QString& code);
    // Country codes in lower case, best first; never empty.
    static QStringList searchBestFlagForLanguage(const QString& code);
    static QStringList searchBestFlagForLanguage(const QString& code, const QLocale& locale);

    // Every locale name of the platform's locale database, built by the first dialog.
    static QStringList mAllCodes;

public slots:
    void onSearchChanged(const QString& text);
    void onToggledAll(bool checked);
    void refresh();
    void onItemDoubleClicked(QTableWidgetItem* item);
    void accept() override;

private:
    SearchLineEdit* mSearchEdit;
    LangListWidget* mTable;
    QCheckBox* mCheckAll;
    QString mSearchText;
    bool mShowAll;
    QStringList mDisabledCodes;
    QStringList mCommonCodes;
};
