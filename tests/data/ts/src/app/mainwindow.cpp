// Source of the TS fixtures; lupdate reads it, nothing compiles it.
#include <QCoreApplication>
#include <QObject>

class MainWindow : public QObject {
    Q_OBJECT
public:
    void run(int count)
    {
        tr("%n file(s)", "", count);
        //: Shown in the status bar
        tr("Ready");
        tr("Open", "verb");
        tr("Open", "adjective");
        tr("Save the files");
        tr("Tab\there & <b>bold</b> \"quoted\" 'single'");
        tr("Bell\a and escape\x1b");
        tr("Grüße, 日本語, emoji 😀");
        tr("Two\nlines");
        //~ po-flags c-format
        //~ note value
        tr("With extras");
        tr("Short and long");
        //: Several forms
        tr("%n item(s) selected", "status", count);
    }
};

class Dialog : public QObject {
    Q_OBJECT
public:
    void show()
    {
        tr("Cancel");
        tr("Ready");
        tr("Cancel");
    }
};

void helpers()
{
    //% "Identified text"
    qtTrId("msg_id_one");
    QCoreApplication::translate("Other", "Elsewhere");
    QCoreApplication::translate("Other", "Elsewhere", "again");
}
