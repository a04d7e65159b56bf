#pragma once

#include "ModalDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>

// Picks the codes in the next language chooser and presses OK (Cancel when none is there); the text
// of a message box that follows within half a second goes to warning. Without warning nothing is
// watched (a chooser opened from a dialog would take that dialog for the box).
inline void chooseInNextChooser(const QStringList& codes, QString* warning)
{
    ModalDialogs::onNextModal([codes, warning](QWidget* chooser) {
        auto* table = chooser->findChild<QTableWidget*>();
        const auto select = [table, &codes]() {
            table->clearSelection();
            for (int row = 0; row < table->rowCount(); ++row) {
                if (codes.contains(table->item(row, 0)->data(Qt::UserRole).toString())) {
                    table->setCurrentCell(
                        row, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
            return !table->selectedItems().isEmpty();
        };
        if (!select()) {
            // Not among the common codes: look in every code of the platform.
            chooser->findChild<QCheckBox*>()->setChecked(true);
            if (!select()) {
                // Unknown everywhere: give up rather than hang on a chooser that refuses OK.
                qobject_cast<QDialog*>(chooser)->reject();
                return;
            }
        }
        if (warning) {
            ModalDialogs::onNextModal(
                [warning](QWidget* box) {
                    if (auto* message = qobject_cast<QMessageBox*>(box)) {
                        *warning = message->text();
                    }
                    box->close();
                },
                500);
        }
        qobject_cast<QDialog*>(chooser)->accept();
    });
}
