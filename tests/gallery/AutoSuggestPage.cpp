/*
 * Registers a page that shows one line edit, with Qt's own language names as its suggestions. The
 * constructor builds the name list once and hands it to the suggestion object tied to the field;
 * the showcase later types into that same field.
 */
#include "AutoSuggestPage.h"

#include "GalleryPages.h"
#include "Widgets/LineEdit/AutoSuggest/LineEditAutoSuggest.h"
#include "Widgets/LineEdit/LineEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QTest>

namespace {

// Initialising this constant is what runs add() at start-up; nothing reads its value.
const bool registered = GalleryPages::add(
    40, "Auto-suggest", [] { return new AutoSuggestPage; },
    [](QWidget* page) { static_cast<AutoSuggestPage*>(page)->showcase(); });

QStringList languageNames()
{
    QStringList names;
    // Starts past AnyLanguage and C, the two leading enum values, which name no spoken language.
    for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language) {
        const QString name = QLocale::languageToString(static_cast<QLocale::Language>(language));
        // Two enum values can share a name; contains() keeps the first and drops the repeat.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

AutoSuggestPage::AutoSuggestPage(QWidget* parent)
    : QWidget(parent)
    , mEdit(new LineEdit(this))
{
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* suggest = new LineEditAutoSuggest(mEdit);
    suggest->setPredefinedSuggests(languageNames());
    auto* note = new QLabel("Exact matches come first, then names that start with the text, "
                            "then the others that hold it; 31 at most.",
        this);
    note->setWordWrap(true);
    // Above the field: the suggestions open under it.
    form->addRow(note);
    mEdit->setPlaceholderText("Type a few letters of a language");
    form->addRow("Language:", mEdit);
}

void AutoSuggestPage::showcase()
{
    mEdit->setFocus();
    // Sends one key event per letter, so the field sees typing, not a text set by code.
    QTest::keyClicks(mEdit, "an");
}
