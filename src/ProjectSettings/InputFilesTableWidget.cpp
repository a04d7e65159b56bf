/*
 * Shows the project's input entries in two columns, the source and its translation target.
 * refresh() rebuilds the rows from the project data and stores each entry as text in the source
 * cell; updateLines() then rebuilds the entries from that text to fill in what the user sees.
 * Selecting and moving go by the entry's key, read from the same text. A changed entry therefore
 * shows only after refresh(), while updateLines() is enough when only the configuration behind the
 * target labels has changed.
 */
#include "ProjectSettings/InputFilesTableWidget.h"

#include "InputAbstractEntryData.h"
#include "ProjectData.h"
#include "TrValidation.h"

#include <memory>

namespace {
const Qt::ItemFlags ROW_FLAGS = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

InputFilesTableWidget::InputFilesTableWidget(QWidget* parent, ProjectData* data)
    : RecordTableWidget(parent)
    , mProjectData(data)
{
    // Both ends of a long path tell: its root, and the "{{lang}}" part that ends a target. A
    // wrapped path would be cut after its first line instead.
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    refresh();
}

InputAbstractEntryData* InputFilesTableWidget::entryAt(int row) const
{
    const QTableWidgetItem* source = item(row, 0);
    if (!source) {
        return nullptr;
    }
    // The smart pointer owns the object until the cast proves it is an input entry. Only then is
    // it released to the caller; an object of another type is destroyed on return and the caller
    // gets null.
    std::unique_ptr<Serializable> object(
        Serializable::newInstanceFromString(source->data(Qt::UserRole).toString()));
    auto* entry = dynamic_cast<InputAbstractEntryData*>(object.get());
    if (entry) {
        object.release();
    }
    return entry;
}

void InputFilesTableWidget::refresh()
{
    // clear() drops the headers and the selection along with the cells but keeps the table's
    // dimensions, so the labels are set again and the row count is adjusted to the entries.
    clear();
    setColumnCount(2);
    setHorizontalHeaderLabels({ tr("Reference file(s)"), tr("Translation target") });
    const QList<InputAbstractEntryData*> entries = mProjectData->inputFilesData().entries();
    setRowCount(entries.count());
    for (int row = 0; row < entries.count(); ++row) {
        auto* source = new QTableWidgetItem;
        source->setData(Qt::UserRole, entries.at(row)->toString(QString()));
        setItem(row, 0, source);
        setItem(row, 1, new QTableWidgetItem);
    }
    updateLines();
}

void InputFilesTableWidget::updateLines()
{
    const TrConfigProject* config = &mProjectData->trConfig();
    for (int row = 0; row < rowCount(); ++row) {
        std::unique_ptr<InputAbstractEntryData> entry(entryAt(row));
        if (!entry) {
            continue;
        }
        TrValidation validation(config);
        // An entry that fails validation gets an empty target text and tooltip; its source is
        // still shown.
        const QString target
            = validation.validate(entry.get()) ? entry->friendlyTargetLabel(config) : QString();
        QTableWidgetItem* source = item(row, 0);
        source->setText(entry->friendlySourceLabel());
        source->setToolTip(entry->friendlySourceLabel());
        source->setFlags(ROW_FLAGS);
        QTableWidgetItem* targetItem = item(row, 1);
        if (!targetItem) {
            targetItem = new QTableWidgetItem;
            setItem(row, 1, targetItem);
        }
        targetItem->setText(target);
        targetItem->setToolTip(target);
        targetItem->setFlags(ROW_FLAGS);
    }
}

bool InputFilesTableWidget::selectKey(const QString& key)
{
    // Refused before the search, so that an empty key cannot match an entry whose own key is
    // empty.
    if (key.isEmpty()) {
        return false;
    }
    for (int row = 0; row < rowCount(); ++row) {
        std::unique_ptr<InputAbstractEntryData> entry(entryAt(row));
        if (entry && entry->key() == key) {
            selectRow(row);
            return true;
        }
    }
    return false;
}

// Changes the text colour only: a grey row can still be selected. updateLines() leaves the colour
// alone, but refresh() creates new cells and so loses it.
void InputFilesTableWidget::setEnabledRow(int row, bool enabled)
{
    const QBrush brush(enabled ? Qt::black : Qt::gray);
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setData(Qt::ForegroundRole, brush);
        }
    }
}

QString InputFilesTableWidget::keyAt(int row) const
{
    const std::unique_ptr<InputAbstractEntryData> entry(entryAt(row));
    return entry ? entry->key() : QString();
}

// Reorders the project data only; the table keeps the old order until showMoved() runs.
bool InputFilesTableWidget::moveRecord(const QString& key, bool up)
{
    InputDatas& inputs = mProjectData->inputFilesData();
    return up ? inputs.upItem(key) : inputs.downItem(key);
}

void InputFilesTableWidget::showMoved(const QString& key)
{
    refresh();
    // The selection went with the old cells in refresh(), so the record is found again by its key
    // at its new row.
    selectKey(key);
}
