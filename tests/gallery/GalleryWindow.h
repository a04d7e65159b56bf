#pragma once

#include <QWidget>

class QTabWidget;

// One tab per registered page.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    int pageCount() const;
    void showPage(int index);
    QString pageTitle(int index) const;

private:
    QTabWidget* mTabs = nullptr;
};
