#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QLineEdit;
class QTreeWidgetItem;
class LineEditAutoSuggestThread;
class LineEditAutoSuggestWidget;

// Gives a line edit a list of completions under it: once the user has paused typing for
// 100 ms, a search over the candidates runs on its own thread and fills the popup.
// A child of the line edit, so it goes with it.
class LineEditAutoSuggest : public QObject {
    Q_OBJECT

public:
    explicit LineEditAutoSuggest(QLineEdit* edit);

    // Each later search works on its own copy.
    void setPredefinedSuggests(const QStringList& suggests);
    // The text of the last user edit.
    QString lastText() const;
    void hideCompletion();

protected slots:
    void onTimeout();
    void onTextEdited(const QString& txt);
    void onSearchStarted();
    void onSearchFinished();
    void onSuggestionFound(const QString& suggest);
    void doneCompletion();
    void onItemEntered(QTreeWidgetItem* item, int c);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Whether a search signal comes from the search started last: a replaced one may still
    // have results on their way.
    bool fromCurrentSearch() const;

    QTimer mTimer;
    QString mLastText;
    QLineEdit* mLineEdit = nullptr;
    QPointer<LineEditAutoSuggestThread> mSearch;
    QPointer<LineEditAutoSuggestWidget> mPopup;
    QStringList mCandidates;
};
