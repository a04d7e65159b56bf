#pragma once

#include <QLineEdit>
#include <QString>
#include <QTimer>

#include <functional>

class QAction;

// Single-line field that checks every typed character and paste against its validator before
// inserting it (the text it would hold, not the current one), cleans pasted text, reports
// edits at once and changes with a delay, and can show a unit or currency at its right end.
class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

    bool pasteFixupHandling() const;
    void setPasteFixupHandling(bool on);
    bool toolTipValidatorHandling() const;
    void setToolTipValidatorHandling(bool on);

    // Drawn inside the right edge; the typed text is kept clear of it. An empty suffix gives
    // the margins of construction back.
    void setSuffixe(const QString& suffix);
    QString suffix() const;
    // The currency's symbol; a code the currency table does not know removes the suffix.
    void setCurrencySuffixe(const QString& isoCode);

    // A number typed with a comma or a point as decimal separator.
    static double stringEditToDouble(const QString& text, bool* ok = nullptr);

    void updateGui();

signals:
    // Each change made by the user, never setText().
    void modified();
    // Once, 300 ms after the last change of the text, by the user or by code.
    void delayedModified();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void specialInsert(const QString& str, bool pasteMode = false);
    void displayTooltipWrongInput();
    QString processFuturString(const QString& str);
    void onDelayedModification();
    void onTextChange(const QString& str);

private:
    void rewirePasteEntry(QAction* paste);

    std::function<QString(const QString&)> mPasteFixup;
    QString mSuffix;
    int mSuffixWidth = 0;
    int mSavedMarginLeft = 0;
    int mSavedMarginTop = 0;
    int mSavedMarginRight = 0;
    int mSavedMarginBottom = 0;
    bool mPasteFixupHandling = true;
    bool mToolTipValidatorHandling = true;
    QTimer mDelayTimer;
};
