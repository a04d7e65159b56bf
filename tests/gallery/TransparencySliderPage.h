#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class TransparencySlider;

// The opacity control in its label modes and orientations, the undefined value, and a line
// that shows the signals of the last change.
class TransparencySliderPage : public QWidget {
    Q_OBJECT

public:
    explicit TransparencySliderPage(QWidget* parent = nullptr);

private:
    void follow(TransparencySlider* control);
    void report(const QString& signal);

    QLabel* mReport = nullptr;
    QStringList mSignals;
    bool mNewChange = true;
};
