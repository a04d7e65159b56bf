#pragma once

#include <QPointer>
#include <QWidget>

class CheckBox;
class QVBoxLayout;

// A titled section whose title is a check box: checked shows the content, unchecked hides it.
class GroupBoxExpandable : public QWidget {
    Q_OBJECT

public:
    explicit GroupBoxExpandable(const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The content starts hidden, whatever the check state.
    void setContent(QWidget* content);
    // Neither toggled() nor the check box's own signals.
    void setCheckedMuted(bool checked);
    bool enabled() const;
    void startFondu(bool show);

signals:
    void toggled(bool checked);

public slots:
    void onInternalToggled(bool checked);

private:
    QVBoxLayout* mMainLayout;
    CheckBox* mCheckBox;
    QVBoxLayout* mContentLayout;
    QPointer<QWidget> mContent;
};
