// Source of the TS fixtures; lupdate reads it, nothing compiles it.
#include <QObject>

class Dialog : public QObject {
    Q_OBJECT
public:
    void more()
    {
        tr("Apply");
        tr("Cancel");
    }
};

class Widget : public QObject {
    Q_OBJECT
public:
    void paint() { tr("Paint"); }
};
