#pragma once

#include <QPointer>
#include <QString>
#include <QTreeWidget>

class QLineEdit;

// The suggestion list: a popup window under the line edit, up to five rows high, that leaves
// the keyboard focus in the field.
class LineEditAutoSuggestWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit LineEditAutoSuggestWidget(QLineEdit* edit);

    // The list is left without a current item.
    void addSuggest(const QString& text);
    void clearSuggests();
    int suggestCount() const;
    // Empty when no item is current.
    QString currentSuggest() const;

    void updateSuggestGeometry();
    // Just under the field, left edges aligned, and shown.
    void updatePosition();

private:
    QPointer<QLineEdit> mLineEdit;
};
