#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

class LineEditAutoSuggest;

// One search over a fixed list of candidates on its own thread: at most 31 suggestions,
// the candidates equal to the text first, then those starting with it, then those holding it,
// all ignoring case. Deletes itself once its run has ended.
class LineEditAutoSuggestThread : public QThread {
    Q_OBJECT

public:
    LineEditAutoSuggestThread();

    void setPredefinedSuggests(const QStringList& suggests);
    // Searches the controller's last text, simplified.
    void start(LineEditAutoSuggest* suggest);

signals:
    void searchStarted();
    void searchFinished();
    void suggestionFound(const QString& text);

protected:
    void run() override;

private:
    void search();
    bool addInSearch(QSet<QString>& found, int& count, const QString& text);

    QStringList mCandidates;
    QString mSearched;
};
