/*
 * Tests the registry of translation services, the probe of a service, the stored settings records
 * and the request processor, using a fake module in place of a real service. initTestCase()
 * registers that module once, and later tests reach it by key or through mModule. A request
 * travels in a TrApiProcessorContext: the processor looks up the module named by mKeyPlugin, and
 * the module reads mInputItem and writes a translation or an error to mOutputItem. The module
 * counts its runs, which shows whether a request got that far.
 */
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "LogCapture.h"
#include "PolyUseRecord.h"
#include "TrApiAppSettings.h"
#include "TrApiModule_Base.h"
#include "TrApiProcessor.h"
#include "TrApiProcessorContext.h"

#include <QtTest>

namespace {

// In small letters because the registry folds keys that way; comparisons with key() and
// keyPlugin() depend on it.
const QString FAKE_KEY = QStringLiteral("fake");

// The settings record of the test module; registered for polymorphic reading.
class FakeSettings : public TrApiAppSettingsEntry {
    POLY_USE_RECORD(FakeSettings)

public:
    // A new record carries its key from the start, which lets getDatasPlugin() find it again
    // instead of creating another.
    FakeSettings() { setKeyPlugin(FAKE_KEY); }

    void sync() override
    {
        // The base class handles the plugin key and must be called, or the record would lose it in
        // the XML. The same function serves writing and reading, as settingsListRoundTrip() shows.
        TrApiAppSettingsEntry::sync();
        syncMember(QStringLiteral("secret"), mSecret);
    }
    // A secret made of blanks counts as missing.
    bool isValid() const override { return !mSecret.trimmed().isEmpty(); }

    QString mSecret;
};
POLY_USE_RECORD_DEFINE(FakeSettings);

// A service that knows three languages, needs a secret and answers "T:" + the text.
class FakeModule : public TrApiModule_Base {
public:
    QString filterIsoCodeAccordingApi(const QString& code) const override
    {
        // The test ignores case and the answer is in capitals: "pt_BR" is matched as "pt_br" and
        // gives "PT_BR". An empty text means that the service does not know the language.
        const QString lower = code.toLower();
        return lower == "fr" || lower == "de" || lower == "pt_br" ? code.toUpper() : QString();
    }
    QString friendlyName() const override { return QStringLiteral("Fake"); }
    void listLanguages(TrApiProcessorContext* context) const override
    {
        // The cast gives null both for missing settings and for a record of another class, so both
        // end in the same error as an empty secret. The probe judges the service by this error.
        const auto* settings = dynamic_cast<const FakeSettings*>(context->mSettings);
        if (!settings || !settings->isValid()) {
            context->mOutputItem.setError(QStringLiteral("Fake key is empty"));
        }
    }
    Serializable* newInstanceOfSerializable(WidgetType type) const override
    {
        // Called by the settings list when it has to create a record for this module; other kinds
        // get null.
        return type == WIDGET_SETTINGS ? new FakeSettings() : nullptr;
    }
    void run(TrApiProcessorContext* context) const override
    {
        // Counted before the text is looked at, so a refused request counts as a call too.
        ++mCalls;
        if (context->mInputItem.mText == QLatin1String("fail")) {
            context->mOutputItem.setError(QStringLiteral("refused"));
            return;
        }
        context->mOutputItem.setTranslation(QStringLiteral("T:") + context->mInputItem.mText);
    }

    // Mutable because run() is const; atomic so that no count is lost if runs overlap in several
    // threads.
    mutable QAtomicInt mCalls;
};

} // namespace

// The module registry, the service probe, the settings records and the request processor.
class TestServiceRegistry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keysAreLowerCased();
    void duplicateKeyIsRefusedAndLogged();
    void probeOutcomeIsKept();
    void settingsRecordIsFoundOrCreated();
    void settingsListRoundTrip();
    void isoCodesThroughTheModule();
    void normalizedIsoCodes_data();
    void normalizedIsoCodes();
    void newContextIsEmpty();
    void processorHandsTheRequestToTheModule_data();
    void processorHandsTheRequestToTheModule();
    void unknownModuleIsAFailure();
    void pseudoTranslationKeepsTaggedStretches_data();
    void pseudoTranslationKeepsTaggedStretches();

private:
    FakeModule* mModule = nullptr;
};

void TestServiceRegistry::initTestCase()
{
    mModule = new FakeModule();
    // The mixed case is deliberate: registration must fold the key and also hand it to the module,
    // which keysAreLowerCased() reads back.
    QVERIFY(FactoryModuleApiTranslate::initPlugin(QStringLiteral("FaKe"), mModule));
}

void TestServiceRegistry::keysAreLowerCased()
{
    QCOMPARE(mModule->key(), FAKE_KEY);
    QCOMPARE(FactoryModuleApiTranslate::getPlugin(QStringLiteral("fake")), mModule);
    QCOMPARE(FactoryModuleApiTranslate::getPlugin(QStringLiteral("FAKE")), mModule);
    QVERIFY(FactoryModuleApiTranslate::getPlugin(QStringLiteral("none")) == nullptr);
    // The DeepL module registers itself at start-up, beside the test's own.
    QCOMPARE(FactoryModuleApiTranslate::plugingKeys(), QStringList({ "deepl", FAKE_KEY }));
    QVERIFY(FactoryModuleApiTranslate::autotranslationAvalableInApp());
}

void TestServiceRegistry::duplicateKeyIsRefusedAndLogged()
{
    LogCapture logs;
    // May live on the stack only because its registration is refused; a registry that kept the
    // pointer would be left with a dangling one.
    FakeModule second;
    QVERIFY(!FactoryModuleApiTranslate::initPlugin(QStringLiteral("FAKE"), &second));
    QCOMPARE(logs.count(LogUtils::LogWarnDev,
                 QStringLiteral("BasePluginExtSource key fake already exists !")),
        1);
    QCOMPARE(FactoryModuleApiTranslate::getPlugin(FAKE_KEY), mModule);
    // The refused module was not given the key, so it cannot pass for the registered one.
    QVERIFY(second.key().isEmpty());
}

void TestServiceRegistry::probeOutcomeIsKept()
{
    // Holds only while no earlier test has probed a service, so tests that do so belong after this
    // one.
    QVERIFY(!FactoryModuleApiTranslate::currentTrServiceIsValid());

    // A key without a module passes the probe: there is nothing to ask, and so no error. This
    // leaves a valid state, which the failing probe below has to overturn.
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("nothing"), nullptr));
    QVERIFY(FactoryModuleApiTranslate::currentTrServiceIsValid());
    QVERIFY(FactoryModuleApiTranslate::getTrServiceInitErrorString().isEmpty());

    // Null settings reach listLanguages() of the fake module, whose error text is then kept by the
    // registry.
    QVERIFY(!FactoryModuleApiTranslate::checkCurrentService(FAKE_KEY, nullptr));
    QVERIFY(!FactoryModuleApiTranslate::currentTrServiceIsValid());
    QCOMPARE(FactoryModuleApiTranslate::getTrServiceInitErrorString(),
        QStringLiteral("Fake key is empty"));

    FakeSettings settings;
    settings.mSecret = QStringLiteral("s3cret");
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(FAKE_KEY, &settings));
    QVERIFY(FactoryModuleApiTranslate::currentTrServiceIsValid());
    // A successful probe also clears the text left by the failed one.
    QVERIFY(FactoryModuleApiTranslate::getTrServiceInitErrorString().isEmpty());
}

void TestServiceRegistry::settingsRecordIsFoundOrCreated()
{
    TrApiAppSettings settings;
    // With false the list is only searched, and the failed search must not add an entry.
    QVERIFY(settings.getDatasPlugin(QStringLiteral("FAKE"), false) == nullptr);
    QVERIFY(settings.entries().isEmpty());
    // Creation is asked for, but no module exists to supply the record, so the list stays empty.
    QVERIFY(settings.getDatasPlugin(QStringLiteral("unknown"), true) == nullptr);
    QVERIFY(settings.entries().isEmpty());

    TrApiAppSettingsEntry* created = settings.getDatasPlugin(QStringLiteral("FAKE"), true);
    QVERIFY(created);
    QCOMPARE(created->keyPlugin(), FAKE_KEY);
    // Asking for creation again returns the same object, and the key is matched whatever its case,
    // so one module never gets two records here.
    QCOMPARE(settings.getDatasPlugin(FAKE_KEY, true), created);
    QCOMPARE(settings.getDatasPlugin(QStringLiteral("Fake"), false), created);
    QCOMPARE(settings.entries().size(), 1);
    QVERIFY(settings.getXmlDatasPlugin(QStringLiteral("FAKE"))
                .contains(QStringLiteral("<FakeSettings>")));
    // The module is registered but has no record in this list, and asking for its XML yields an
    // empty text.
    QVERIFY(settings.getXmlDatasPlugin(QStringLiteral("deepl")).isEmpty());
}

void TestServiceRegistry::settingsListRoundTrip()
{
    TrApiAppSettings settings;
    // The static cast is valid because the list gets the record for this key from
    // FakeModule::newInstanceOfSerializable().
    static_cast<FakeSettings*>(settings.getDatasPlugin(FAKE_KEY, true))->mSecret
        = QStringLiteral("k");
    const QString xml = settings.toString();
    QVERIFY(xml.contains(QStringLiteral("type=\"SmartList[TrApiAppSettingsEntry*]\"")));
    // The class name in the item tells the reader which record to build; without it the secret,
    // known only to the derived class, could not be read back.
    QVERIFY(xml.contains(QStringLiteral("<ITEM class=\"FakeSettings\">")));
    QVERIFY(xml.contains(QStringLiteral("<key_plugin val=\"fake\"/>")));

    TrApiAppSettings read;
    QVERIFY(read.fromString(xml));
    // Searched with false, so the record must come from the XML and cannot be a fresh one.
    const auto* entry = dynamic_cast<const FakeSettings*>(read.getDatasPlugin(FAKE_KEY, false));
    QVERIFY(entry);
    QCOMPARE(entry->mSecret, QStringLiteral("k"));
    QVERIFY(entry->isValid());
}

void TestServiceRegistry::isoCodesThroughTheModule()
{
    QVERIFY(mModule->compliantWithAPI(QStringLiteral("fr")));
    QVERIFY(!mModule->compliantWithAPI(QStringLiteral("tlh")));
    // Unknown codes are dropped, while order and repeats are kept: de, tlh, fr, de gives DE, FR,
    // DE.
    QCOMPARE(mModule->filterIsoCodesAccordingApi({ "de", "tlh", "fr", "de" }),
        QStringList({ "DE", "FR", "DE" }));
    QVERIFY(mModule->filterIsoCodesAccordingApi({}).isEmpty());
    // The defaults of a module that does not override them.
    QVERIFY(mModule->availableIsoCodes().isEmpty());
    QVERIFY(mModule->estimationCost(1000, nullptr).isEmpty());
    QVERIFY(mModule->newInstanceOfWidget(nullptr, TrApiModule_Base::WIDGET_SETTINGS) == nullptr);
}

void TestServiceRegistry::normalizedIsoCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("two letters") << "EN"
                                 << "en";
    // The hyphen becomes an underscore, the language goes to small letters and the region to
    // capitals.
    QTest::newRow("hyphen and region") << "pt-BR"
                                       << "pt_BR";
    QTest::newRow("lower region") << "en_gb"
                                  << "en_GB";
    QTest::newRow("empty") << ""
                           << "";
}

void TestServiceRegistry::normalizedIsoCodes()
{
    QFETCH(QString, code);
    QTEST(mModule->normalizeIsoCode(code), "normalized");
}

void TestServiceRegistry::newContextIsEmpty()
{
    const TrApiProcessorContext context;
    // The value -1 stands for a mode that has not been set; the processor tests use it as well.
    QCOMPARE(int(context.modeProcess()), -1);
    QVERIFY(context.keyPlugin().isEmpty());
    QVERIFY(context.mSettings == nullptr);
    // A fresh output is neither a failure nor a success, so callers cannot take one as the
    // opposite of the other before a run.
    QVERIFY(!context.mOutputItem.errorOccured());
    QVERIFY(!context.mOutputItem.success());
    QVERIFY(context.mInputItem.mMessage == nullptr);
    QCOMPARE(context.mInputItem.typeText(), 0);
}

void TestServiceRegistry::processorHandsTheRequestToTheModule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("answer");
    QTest::newRow("translate") << 1 << "Open" << true << "T:Open";
    // An unset mode still reaches the module instead of being rejected.
    QTest::newRow("no mode runs like translate") << -1 << "Open" << true << "T:Open";
    QTest::newRow("module error") << 1 << "fail" << false << "";
}

void TestServiceRegistry::processorHandsTheRequestToTheModule()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, success);
    TrApiProcessorContext context;
    context.mModeProcess = TrApiProcessor::ModeProcess(mode);
    // Written with a capital to show that the processor finds the module whatever the case of the
    // key.
    context.mKeyPlugin = QStringLiteral("Fake");
    context.mInputItem.mText = text;
    // The counter is never reset between rows, so the test compares with the value just before the
    // run.
    const int calls = mModule->mCalls;
    TrApiProcessor().run(&context);
    QCOMPARE(int(mModule->mCalls), calls + 1);
    QCOMPARE(context.mOutputItem.success(), success);
    QCOMPARE(context.mOutputItem.errorOccured(), !success);
    QTEST(context.mOutputItem.mText, "answer");
}

void TestServiceRegistry::unknownModuleIsAFailure()
{
    TrApiProcessorContext context;
    context.mModeProcess = TrApiProcessor::MODE_TRANSLATE;
    context.mKeyPlugin = QStringLiteral("nowhere");
    context.mInputItem.mText = QStringLiteral("Open");
    TrApiProcessor().run(&context);
    QVERIFY(context.mOutputItem.errorOccured());
    QVERIFY(!context.mOutputItem.success());
    // The error names the missing key, so a wrong setting can be recognised from the message.
    QVERIFY2(context.mOutputItem.errorString().contains(QStringLiteral("nowhere")),
        qPrintable(context.mOutputItem.errorString()));
}

void TestServiceRegistry::pseudoTranslationKeepsTaggedStretches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::newRow("whole text") << "Hello" << QString::fromUtf8("Hǝʅʅo");
    // The tags vanish and what they enclose is copied, while the parts on both sides are
    // transformed separately: "Open" gives "Odǝu" and "now" gives "uoʍ".
    QTest::newRow("tagged placeholder")
        << "Open <untr>%1</untr> now" << QString::fromUtf8("Odǝu %1 uoʍ");
    // Without its end tag the start tag is ordinary text, transformed with the rest.
    QTest::newRow("start tag alone")
        << "Open <untr>%1 now" << QString::fromUtf8("Odǝu <nuʇɹ>%1 uoʍ");
    QTest::newRow("empty") << ""
                           << "";
}

void TestServiceRegistry::pseudoTranslationKeepsTaggedStretches()
{
    QFETCH(QString, text);
    TrApiProcessorContext context;
    context.mModeProcess = TrApiProcessor::MODE_PSEUDO_TRANSLATE;
    // The key that makes unknownModuleIsAFailure() fail is harmless here, since this mode does its
    // work without a module. That is also why the call count must not move.
    context.mKeyPlugin = QStringLiteral("nowhere");
    context.mInputItem.mText = text;
    const int calls = mModule->mCalls;
    TrApiProcessor().run(&context);
    QCOMPARE(int(mModule->mCalls), calls);
    // Holds for the empty row too: an empty answer to an empty text is a success.
    QVERIFY(context.mOutputItem.success());
    QVERIFY(!context.mOutputItem.errorOccured());
    QTEST(context.mOutputItem.mText, "answer");
}

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_serviceregistry.moc"
