/*
 * Lists the project's languages with one code per row, kept in the name cell. refresh() rebuilds
 * the rows from the settings, and updateLines() looks each language up again by its code to set
 * names, flags, file codes and colours. Enabling, disabling and moving change the settings first
 * and redraw the table afterwards. The code is the only link between a row and its language, so
 * the order of the rows matters only for display and moves.
 */
#include "ProjectSettings/MultiLangTableWidget.h"

#include "ColorUtils.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocalizationUtils.h"
#include "ProjectData.h"
#include "ProjectSettings/RefLangDialog.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>

namespace {
const Qt::ItemFlags ROW_FLAGS = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
// Holds the brush that a row returns to when its language is enabled.
const int ROLE_NORMAL_BACKGROUND = Qt::UserRole + 1;
} // namespace

MultiLangTableWidget::MultiLangTableWidget(QWidget* parent, ProjectData* data)
    : RecordTableWidget(parent)
    , mProjectData(data)
{
    refresh();
}

QString MultiLangTableWidget::codeAt(int row) const
{
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(Qt::UserRole).toString() : QString();
}

void MultiLangTableWidget::refresh()
{
    const QList<LangOutputEntryData> langs = mProjectData->trConfig().allLangRefEntries();
    clear();
    setColumnCount(2);
    setHorizontalHeaderLabels(
        { RefLangDialog::label_LangIsoTitle(), RefLangDialog::label_LangFileMotifTitle() });
    setRowCount(langs.count());
    for (int row = 0; row < langs.count(); ++row) {
        auto* cell = new QTableWidgetItem;
        cell->setData(Qt::UserRole, langs.at(row).langIsoCode());
        cell->setData(ROLE_NORMAL_BACKGROUND, cell->data(ROLE_NORMAL_BACKGROUND).value<QBrush>());
        setItem(row, 0, cell);
        setItem(row, 1, new QTableWidgetItem);
    }
    updateLines();
}

void MultiLangTableWidget::updateLines()
{
    const TrConfigProject& config = mProjectData->trConfig();
    const QBrush disabled(ColorUtils::bootstrapColorBackground(ColorUtils::NotificationWarning));
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem* name = item(row, 0);
        QTableWidgetItem* pattern = item(row, 1);
        if (!name || !pattern) {
            continue;
        }
        const QString code = codeAt(row);
        // Only the code is stored in the row, so a change to the enabled state or the file code
        // shows here without a refresh().
        const LangOutputEntryData lang = config.langItemFromIsoCode(code);
        // An enabled language takes back the stored brush, which removes the warning colour left
        // from when it was disabled.
        const QBrush background
            = lang.enabled() ? name->data(ROLE_NORMAL_BACKGROUND).value<QBrush>() : disabled;
        name->setText(LocalizationUtils::labelLanguage(code, false));
        name->setFlags(ROW_FLAGS);
        name->setBackground(background);
        const QString flag = LangChooserDialog::pixmapFlagFromLang(code);
        // Without a flag path no icon is set and the name stands alone.
        if (!flag.isEmpty()) {
            name->setIcon(QIcon(flag));
        }
        pattern->setText(lang.langPatternFile());
        pattern->setFlags(ROW_FLAGS);
        pattern->setBackground(background);
    }
}

// Returns false when no row has the code, and then leaves the selection as it was.
bool MultiLangTableWidget::selectlang(const QString& code)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (codeAt(row) == code) {
            selectRow(row);
            return true;
        }
    }
    return false;
}

void MultiLangTableWidget::setCurrentLang(const QString& code)
{
    selectlang(code);
}

// Empty when there is no current row, and also when the row's language is no longer in the
// settings, which can happen between a removal and the next refresh().
QString MultiLangTableWidget::currentLang() const
{
    const int row = currentRow();
    if (row < 0) {
        return QString();
    }
    const QString code = codeAt(row);
    return mProjectData->trConfig().langRefSettings().indexOf(code) >= 0 ? code : QString();
}

void MultiLangTableWidget::enableSelectedLanguages(bool enable)
{
    LangOutputDatas& langs = mProjectData->langRefSettings();
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* cell = item(row, 0);
        if (!cell || !cell->isSelected()) {
            continue;
        }
        // This is a local copy, so the new state counts only once insertItem() has handed it back
        // to the settings. An entry with an empty code is skipped rather than inserted.
        LangOutputEntryData lang = langs.item(codeAt(row));
        if (lang.langIsoCode().isEmpty()) {
            continue;
        }
        lang.setEnabled(enable);
        langs.insertItem(lang);
    }
    // One redraw and one modified() serve the whole selection; the rows and their codes stay as
    // they are, so the selection is kept.
    updateLines();
    // The sheets' checks depend on the enabled languages.
    emit modified();
}

void MultiLangTableWidget::enableSelectedLanguages()
{
    enableSelectedLanguages(true);
}

void MultiLangTableWidget::disableSelectedLanguages()
{
    enableSelectedLanguages(false);
}

void MultiLangTableWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The name is overloaded, so QOverload<> picks the version without an argument, which fits a
    // menu action.
    menu.addAction(tr("Enabled selected languages"), this,
        QOverload<>::of(&MultiLangTableWidget::enableSelectedLanguages));
    menu.addAction(
        tr("Disable selected languages"), this, &MultiLangTableWidget::disableSelectedLanguages);
    // exec() returns only when the menu has closed, so the menu can live on the stack. Accepting
    // the event afterwards keeps it from going on to the parent widget.
    menu.exec(QCursor::pos());
    event->accept();
}

QString MultiLangTableWidget::keyAt(int row) const
{
    return codeAt(row);
}

// Moves the language in the settings only; the rows follow in showMoved().
bool MultiLangTableWidget::moveRecord(const QString& code, bool up)
{
    LangOutputDatas& langs = mProjectData->langRefSettings();
    return up ? langs.upItem(code) : langs.downItem(code);
}

void MultiLangTableWidget::showMoved(const QString& code)
{
    refresh();
    selectlang(code);
}
