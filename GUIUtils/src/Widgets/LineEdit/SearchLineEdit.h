#pragma once

#include <QIcon>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// The line edit inside SearchLineEdit: a magnifier drawn in the square at its left, the text
// starting after it, and Qt's clear button at its right.
class PrivateLineEditSearch : public QLineEdit {
    Q_OBJECT
public:
    explicit PrivateLineEditSearch(QWidget* parent = nullptr);

    // Rebuilds the icon from the application palette; the text margins follow at the next
    // resize.
    void updateGui();
    void setMarginRight(int margin);
    void computeTextMargings();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QIcon mIcon;
    int mSavedMarginLeft = 0;
    int mSavedMarginRight = 0;
    int mSavedMarginTop = 0;
    int mSavedMarginBottom = 0;
    int mMarginRight = 0;
};

// Search field that reports its text only once the user has stopped typing for 300 ms.
class SearchLineEdit : public QWidget {
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    QString text() const;
    // Reported 300 ms later, like a typed change.
    void setText(const QString& text);
    void setPlaceholderText(const QString& text);
    void setSearchHeight(int height);
    QPointer<PrivateLineEditSearch> lineEdit() const;
    void updateGui();

    // Lower-cased words of a search text, accents of Latin letters removed, duplicates
    // dropped; in no defined order.
    static QStringList basicSplitWords(const QString& text);

public slots:
    void clearWithoutSignal();

signals:
    void textChanged(const QString& text);

protected slots:
    void applySearch();
    void onSearchChange(const QString& search);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<PrivateLineEditSearch> mLineEdit;
    QTimer mSearchTimer;
    bool mMuted = false;
};
