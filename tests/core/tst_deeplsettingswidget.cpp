/*
 * Drives the settings form of a translation service through its child widgets and checks what
 * passes between the form and a settings record. initializeWidget() loads a record into the
 * controls, edits stay in the widgets, and saveGui() copies them back, so the tests compare both
 * sides around those two calls. Controls are found by object name, which ties the tests to the
 * names used in the form. Real widgets need the GUI application that QTEST_MAIN sets up, and the
 * .moc include supplies the meta-object code of a class declared in a .cpp.
 */
#include "Apis/Deepl/TrApiSettingsWidget_Deepl.h"
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "TrApiModule_Base.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestDeepLSettingsWidget : public QObject {
    Q_OBJECT

private:
    // findChild searches all levels, so the layout may change freely while a renamed control is
    // reported here by name. A null result still reaches the caller.
    template <typename T> static T* child(QWidget* widget, const char* name)
    {
        T* found = widget->findChild<T*>(name);
        if (!found)
            qWarning() << "missing" << name;
        return found;
    }

private slots:
    void moduleMakesTheWidgetForSettingsOnly()
    {
        const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin("deepl");
        QVERIFY(module);
        QWidget parent;
        QWidget* widget = module->newInstanceOfWidget(&parent, TrApiModule_Base::WIDGET_SETTINGS);
        QVERIFY(qobject_cast<TrApiSettingsWidget_Deepl*>(widget));
        QCOMPARE(widget->parent(), &parent);
        // A widget kind the module has no form for gives null, not the settings form.
        QVERIFY(!module->newInstanceOfWidget(&parent, TrApiModule_Base::WidgetType(1)));
    }

    void formShowsTheRecordWithTheKeyMasked()
    {
        TrApiSettings_Deepl record;
        record.setTypeApi(TrApiSettings_Deepl::TYPE_KEY_PRO);
        record.setApiDeeplAuthKey("secret-key");
        TrApiSettingsWidget_Deepl widget;
        widget.initializeWidget(&record);

        auto* combo = child<QComboBox>(&widget, "cb_type_api");
        auto* edit = child<QLineEdit>(&widget, "edit_key");
        auto* link = child<QLabel>(&widget, "label_link");
        // QVERIFY leaves the test on failure, so this has to stand before the first dereference.
        QVERIFY(combo && edit && link);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Free api key"));
        QCOMPARE(combo->itemData(1).toInt(), 1);
        QCOMPARE(combo->currentText(), QString("PRO api key"));
        QCOMPARE(edit->text(), QString("secret-key"));
        // Masking changes the display alone: text() above still returns the whole key.
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->placeholderText(), QString("xxxxx-xxxx-xxxx-xxxx-xxxxxxxxx"));
        QVERIFY(link->text().startsWith("<a href='https://"));
        QVERIFY(link->text().contains("/pro#developer'>"));
        QVERIFY(link->openExternalLinks());
        for (const char* label : { "label_desc", "label_2", "label" })
            QVERIFY(child<QLabel>(&widget, label));

        // VERDANTO_SCREENSHOT=<file.png>: the form as a user sees it, to look at by eye.
        const QString shot = qEnvironmentVariable("VERDANTO_SCREENSHOT");
        if (!shot.isEmpty()) {
            widget.show();
            QVERIFY(QTest::qWaitForWindowExposed(&widget));
            QVERIFY(widget.grab().save(shot));
        }
    }

    void onlySaveWritesTheRecord()
    {
        TrApiSettings_Deepl record;
        record.setApiDeeplAuthKey("old");
        TrApiSettingsWidget_Deepl widget;
        widget.initializeWidget(&record);
        auto* combo = child<QComboBox>(&widget, "cb_type_api");
        auto* edit = child<QLineEdit>(&widget, "edit_key");
        combo->setCurrentIndex(1);
        // Blanks and a line end, as pasting may bring them; the save trims them to "new-key".
        edit->setText("  new-key\n");
        QCOMPARE(record.typeApi(), TrApiSettings_Deepl::TYPE_KEY_FREE);
        QCOMPARE(record.apiDeeplAuthKey(), QString("old"));

        widget.saveGui();
        QCOMPARE(record.typeApi(), TrApiSettings_Deepl::TYPE_KEY_PRO);
        QCOMPARE(record.apiDeeplAuthKey(), QString("new-key"));
        QCOMPARE(record.keyPlugin(), QString("deepl"));

        // Blanks alone trim to an empty key, and a record with no key is not valid.
        edit->setText(" \t ");
        widget.saveGui();
        QVERIFY(record.apiDeeplAuthKey().isEmpty());
        QVERIFY(!record.isValid());
    }

    void unknownKeyTypeIsKeptUnlessTheUserPicksOne()
    {
        TrApiSettings_Deepl record;
        // 7 matches no entry of the list, so the combo shows no selection (-1) and saving leaves
        // the type alone.
        record.setTypeApi(TrApiSettings_Deepl::TypeKey(7));
        TrApiSettingsWidget_Deepl widget;
        widget.initializeWidget(&record);
        QCOMPARE(child<QComboBox>(&widget, "cb_type_api")->currentIndex(), -1);
        widget.saveGui();
        QCOMPARE(int(record.typeApi()), 7);
    }

    void withoutARecordOfItsOwnNothingIsWritten()
    {
        TrApiSettingsWidget_Deepl widget;
        // With no record the form falls back to its first entry, and saveGui() must cope with
        // having nowhere to write.
        widget.initializeWidget(nullptr);
        child<QLineEdit>(&widget, "edit_key")->setText("typed");
        widget.saveGui();
        QCOMPARE(child<QComboBox>(&widget, "cb_type_api")->currentIndex(), 0);
    }
};

QTEST_MAIN(TestDeepLSettingsWidget)
#include "tst_deeplsettingswidget.moc"
