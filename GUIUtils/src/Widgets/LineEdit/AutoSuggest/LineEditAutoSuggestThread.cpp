/*
 * Matches the candidates against the typed text away from the GUI thread and reports each hit by a
 * signal. The caller sets the candidates, then calls start(), which copies the text before the
 * thread runs; from there on run() works on its own members. An interrupted run ends without
 * searchFinished.
 */
#include "LineEditAutoSuggestThread.h"

#include "LineEditAutoSuggest.h"

namespace {
// Reporting stops once more than this many suggestions went out: 31 at most.
const int MAX_REPORTED = 30;
} // namespace

LineEditAutoSuggestThread::LineEditAutoSuggestThread()
    : QThread(nullptr)
{
    // The object has no parent and frees itself, so the line edit may go away while a search is
    // still running.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void LineEditAutoSuggestThread::setPredefinedSuggests(const QStringList& suggests)
{
    mCandidates = suggests;
}

void LineEditAutoSuggestThread::start(LineEditAutoSuggest* suggest)
{
    // Read on the caller's thread, so run() need not touch the controller. Outer blanks go and
    // inner runs shrink to one: "  new   york " becomes "new york".
    mSearched = suggest->lastText().simplified();
    QThread::start(QThread::InheritPriority);
}

void LineEditAutoSuggestThread::run()
{
    if (isInterruptionRequested()) {
        return;
    }
    emit searchStarted();
    search();
    if (isInterruptionRequested()) {
        return;
    }
    emit searchFinished();
}

void LineEditAutoSuggestThread::search()
{
    // An empty text still leads to searchStarted and searchFinished, which empties and closes the
    // popup.
    if (mSearched.isEmpty()) {
        return;
    }
    enum Pass { Equal, StartsWith, Contains };
    // Keeps a candidate from being reported again by a weaker pass or as a duplicate. For "an",
    // the list banana, an, Andes comes out as an, Andes, banana.
    QSet<QString> found;
    int count = 0;
    for (const Pass pass : { Equal, StartsWith, Contains }) {
        for (const QString& candidate : qAsConst(mCandidates)) {
            // A replaced search ends early rather than finishing work nobody will see.
            if (isInterruptionRequested()) {
                return;
            }
            if (found.contains(candidate)) {
                continue;
            }
            bool matches = false;
            switch (pass) {
            case Equal:
                matches = candidate.compare(mSearched, Qt::CaseInsensitive) == 0;
                break;
            case StartsWith:
                matches = candidate.startsWith(mSearched, Qt::CaseInsensitive);
                break;
            case Contains:
                matches = candidate.contains(mSearched, Qt::CaseInsensitive);
                break;
            }
            if (matches && !addInSearch(found, count, candidate)) {
                return;
            }
        }
    }
}

bool LineEditAutoSuggestThread::addInSearch(QSet<QString>& found, int& count, const QString& text)
{
    // False ends the whole search, not just the current pass. It is returned for the match after
    // the last one allowed, not for that last one.
    if (count > MAX_REPORTED) {
        return false;
    }
    found.insert(text);
    emit suggestionFound(text);
    ++count;
    return true;
}
