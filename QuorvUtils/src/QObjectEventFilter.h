#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;

// An event filter whose decision is a function given at run time; it lives as a child of the
// object it watches.
class QObjectEventFilter : public QObject {
    Q_OBJECT

public:
    using Function = std::function<bool(QObject*, QEvent*)>;

    explicit QObjectEventFilter(QObject* watched);

    static void filter(QObject* watched, const Function& function);
    // Swaps a typed key whose text is `replaced` for a period key carrying `replacement`.
    static Function inputKeyReplacement(const QString& replaced, const QString& replacement);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Function mFunction;
};
