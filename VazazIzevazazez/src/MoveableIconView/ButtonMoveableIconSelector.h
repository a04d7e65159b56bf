#pragma once

#include "ImageLoaderDelegate.h"

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QToolButton>

// A tool button that shows the chosen images stacked from the top with a count badge, and
// opens the icon selector when clicked.
class ButtonMoveableIconSelector : public QToolButton {
    Q_OBJECT

public:
    explicit ButtonMoveableIconSelector(QWidget* parent = nullptr);

    void clearItems();
    void addItem(const QString& key, const QString& source);
    void setSelection(const QStringList& selection);
    QStringList selection() const;
    void enabledDisplayMarker(const QString& text);
    void updateText();

signals:
    void selectionChanged();

public slots:
    void onChooseFiles();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList mSelection;
    QStringList mKeys;
    QMap<QString, QString> mSources;
    ImageLoaderDelegate mThumbnails;
    QString mMarkerText;
    QPixmap mEmptyImage;
};
