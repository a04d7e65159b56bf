#pragma once

#include <QItemDelegate>

// The plain delegate of the project-type list.
class DemoProjectDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit DemoProjectDelegate(QObject* parent = nullptr);
};
