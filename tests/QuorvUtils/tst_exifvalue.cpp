/*
 * Builds QExifValue objects through their constructors and checks the type, count and conversions
 * that result. The conversions follow one pattern: a value of an unsuitable type, or with a count
 * other than one where a single number is asked for, gives zero or an empty result and not an
 * error. Equality and the null state depend on shared identity, not on content, which the copy and
 * thread tests rely on.
 */
#include "exif/QExifValue.h"

#include <QtTest>

class TestExifValue : public QObject {
    Q_OBJECT

private slots:
    void defaultValueIsTheSharedNull();
    void emptyByteVectorIsNotNull();
    void conversionsAcceptOnlyTheirTypesAndSingleCounts();
    void signedAndUnsignedLongsReinterpretTheirBits();
    void vectorsAndPairsKeepTheirElements();
    void textConstructorChoosesTheStoredForm_data();
    void textConstructorChoosesTheStoredForm();
    void characterCodeNeedsBytesAfterThePrefix_data();
    void characterCodeNeedsBytesAfterThePrefix();
    void dateTimeRoundTripsThroughTheExifText();
    void equalityIsSharingOfOneValue();
    void copiesAreSafeAcrossThreads();
};

// A default value already has a type and a count, Byte and 0, so these two do not reveal that it
// is null; isNull has to be asked.
void TestExifValue::defaultValueIsTheSharedNull()
{
    const QExifValue value;
    QVERIFY(value.isNull());
    QCOMPARE(value.type(), int(QExifValue::Byte));
    QCOMPARE(value.count(), 0);
    QCOMPARE(value.toLong(), 0u);
    QVERIFY(value.toString().isNull());
    QVERIFY(value.toByteVector().isEmpty());
    QVERIFY(value == QExifValue());
}

void TestExifValue::emptyByteVectorIsNotNull()
{
    // Braces are needed here: with parentheses the line would declare a function. The value has
    // the same type and count as the null value, yet it is neither null nor equal to it.
    const QExifValue value { QVector<unsigned char>() };
    QCOMPARE(value.type(), int(QExifValue::Byte));
    QCOMPARE(value.count(), 0);
    QVERIFY(!value.isNull());
    QVERIFY(!(value == QExifValue()));
}

void TestExifValue::conversionsAcceptOnlyTheirTypesAndSingleCounts()
{
    const QExifValue shortValue(static_cast<unsigned short>(6));
    QCOMPARE(shortValue.type(), int(QExifValue::Short));
    QCOMPARE(shortValue.toShort(), 6);
    QCOMPARE(shortValue.toLong(), 6u);
    QCOMPARE(shortValue.toSignedLong(), 6);
    // Single numbers widen but do not narrow: a Short reads as a Long, while toByte gives 0 for it
    // although 6 would fit.
    QCOMPARE(shortValue.toByte(), 0);
    QCOMPARE(shortValue.toShortVector(), QVector<unsigned short>({ 6 }));
    // The vector conversions do not widen. The single Short is available as a vector of Shorts,
    // but not as a vector of Longs.
    QVERIFY(shortValue.toLongVector().isEmpty());

    const QExifValue byteValue(static_cast<unsigned char>(3));
    QCOMPARE(byteValue.toByte(), 3);
    QCOMPARE(byteValue.toShort(), 3);
    QCOMPARE(byteValue.toLong(), 3u);

    // The suffix u selects the unsigned constructor and so the type Long; a plain 7 would make a
    // SignedLong.
    const QExifValue longValue(7u);
    QCOMPARE(longValue.type(), int(QExifValue::Long));
    QCOMPARE(longValue.toShort(), 0);
    QCOMPARE(longValue.toLong(), 7u);

    const QExifValue twoShorts(QVector<unsigned short>({ 1, 2 }));
    QCOMPARE(twoShorts.count(), 2);
    // Two elements are not a single number, so the result is 0 and not the first element.
    QCOMPARE(twoShorts.toShort(), 0);
    QCOMPARE(twoShorts.toLong(), 0u);

    const QExifValue rational(qMakePair(1u, 2u));
    QCOMPARE(rational.toLong(), 0u);
    // Even the two rational types are kept apart: the unsigned 1/2 reads as (0, 0) when a signed
    // pair is asked for.
    QCOMPARE(rational.toSignedRational(), qMakePair(0, 0));
    QVERIFY(rational.toByteArray().isEmpty());
    QVERIFY(rational.toString().isNull());
    QVERIFY(!rational.toDateTime().isValid());
}

void TestExifValue::signedAndUnsignedLongsReinterpretTheirBits()
{
    const QExifValue minusOne(-1);
    QCOMPARE(minusOne.type(), int(QExifValue::SignedLong));
    QCOMPARE(minusOne.toSignedLong(), -1);
    // The 32 bits are taken over unchanged, so -1 reads as 2^32 - 1 = 4294967295, and the same
    // number stored unsigned reads back as -1 below.
    QCOMPARE(minusOne.toLong(), 4294967295u);
    QCOMPARE(minusOne.toShort(), 0);

    const QExifValue big(4294967295u);
    QCOMPARE(big.toSignedLong(), -1);
}

void TestExifValue::vectorsAndPairsKeepTheirElements()
{
    const QVector<QPair<unsigned int, unsigned int>> rationals { { 48, 1 }, { 51, 1 }, { 24, 1 } };
    const QExifValue rational(rationals);
    QCOMPARE(rational.type(), int(QExifValue::Rational));
    QCOMPARE(rational.count(), 3);
    QCOMPARE(rational.toRationalVector(), rationals);
    // Three fractions are stored, so asking for a single one gives (0, 0).
    QCOMPARE(rational.toRational(), qMakePair(0u, 0u));
    QCOMPARE(QExifValue(qMakePair(72u, 1u)).toRational(), qMakePair(72u, 1u));

    const QExifValue signedRational(qMakePair(-1, 2));
    QCOMPARE(signedRational.type(), int(QExifValue::SignedRational));
    QCOMPARE(signedRational.toSignedRational(), qMakePair(-1, 2));
    // A value built from one pair is also readable as a vector with one element.
    QCOMPARE(signedRational.toSignedRationalVector().size(), 1);

    const QExifValue longs(QVector<unsigned int>({ 1, 2, 3 }));
    QCOMPARE(longs.toLongVector(), QVector<unsigned int>({ 1, 2, 3 }));
    const QExifValue signedLongs(QVector<int>({ -1, 2 }));
    QCOMPARE(signedLongs.toSignedLongVector(), QVector<int>({ -1, 2 }));
    const QExifValue bytes(QVector<unsigned char>({ 2, 3, 0, 0 }));
    QCOMPARE(bytes.count(), 4);
    QCOMPARE(bytes.toByteVector(), QVector<unsigned char>({ 2, 3, 0, 0 }));

    const QExifValue undefined(QByteArray("0232"));
    QCOMPARE(undefined.type(), int(QExifValue::Undefined));
    // Undefined bytes have no terminating NUL, so the count equals the four bytes given, unlike
    // for text.
    QCOMPARE(undefined.count(), 4);
    QCOMPARE(undefined.toByteArray(), QByteArray("0232"));
}

void TestExifValue::textConstructorChoosesTheStoredForm_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("readEncoding");

    // Plain text counts its NUL, so three letters give 4, while toByteArray returns the letters
    // alone.
    QTest::newRow("plain") << 0 << "abc" << int(QExifValue::Ascii) << 4 << QByteArray("abc") << 0;
    // A character code of eight bytes goes before the text and no NUL follows: 8 + 5 = 13.
    QTest::newRow("ascii code") << 1 << "Hello" << int(QExifValue::Undefined) << 13
                                << QByteArray("ASCII\0\0\0Hello", 13) << 1;
    QTest::newRow("undefined code")
        << 4 << "x" << int(QExifValue::Undefined) << 9 << QByteArray("\0\0\0\0\0\0\0\0x", 9) << 4;
    // For these two codes the constructor writes no prefix. The text is stored as plain Ascii, and
    // the encoding reads back as 0, not as the one asked for.
    QTest::newRow("jis is plain") << 2 << "x" << int(QExifValue::Ascii) << 2 << QByteArray("x")
                                  << 0;
    QTest::newRow("unicode is plain")
        << 3 << "x" << int(QExifValue::Ascii) << 2 << QByteArray("x") << 0;
}

void TestExifValue::textConstructorChoosesTheStoredForm()
{
    QFETCH(int, encoding);
    QFETCH(QString, text);
    const QExifValue value(text, QExifValue::TextEncoding(encoding));
    QTEST(value.type(), "type");
    QTEST(value.count(), "count");
    QTEST(value.toByteArray(), "bytes");
    QTEST(int(value.encoding()), "readEncoding");
    // Whatever the stored form, the text comes back without its prefix or NUL.
    QCOMPARE(value.toString(), text);
}

void TestExifValue::characterCodeNeedsBytesAfterThePrefix_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");

    // The eight prefix bytes alone do not count as an encoding; at least one byte has to follow
    // them.
    QTest::newRow("ascii prefix alone") << QByteArray("ASCII\0\0\0", 8) << 0 << QString();
    // The prefix is recognised and reported as 2, but the text is not converted and comes back
    // null.
    QTest::newRow("jis") << QByteArray("JIS\0\0\0\0\0ab", 10) << 2 << QString();
    QTest::newRow("unicode") << QByteArray("UNICODE\0ab", 10) << 3 << QStringLiteral("ab");
    QTest::newRow("unknown prefix") << QByteArray("UTF-8\0\0\0ab", 10) << 0 << QString();
}

void TestExifValue::characterCodeNeedsBytesAfterThePrefix()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QExifValue value(bytes);
    QTEST(int(value.encoding()), "encoding");
    QCOMPARE(value.toString(), text);
    // QString treats a null and an empty string as equal, so the comparison above cannot separate
    // them and nullness is compared on its own.
    QCOMPARE(value.toString().isNull(), text.isNull());
}

void TestExifValue::dateTimeRoundTripsThroughTheExifText()
{
    const QDateTime when(QDate(2020, 3, 4), QTime(5, 6, 7));
    const QExifValue value(when);
    QCOMPARE(value.type(), int(QExifValue::Ascii));
    // The text has 19 characters, and its NUL makes 20.
    QCOMPARE(value.count(), 20);
    QCOMPARE(value.toString(), QStringLiteral("2020:03:04 05:06:07"));
    QCOMPARE(value.toDateTime(), when);

    const QExifValue trailingBlank(QStringLiteral("2020:03:04 05:06:07 "), QExifValue::NoEncoding);
    // One trailing blank raises the count to 21 and is enough to make the date unreadable, since
    // the text must match the format exactly.
    QCOMPARE(trailingBlank.count(), 21);
    QVERIFY(!trailingBlank.toDateTime().isValid());

    const QExifValue invalid { QDateTime() };
    // An invalid date is stored as empty text, of which only the NUL is counted.
    QCOMPARE(invalid.count(), 1);
    QVERIFY(invalid.toString().isEmpty());
}

void TestExifValue::equalityIsSharingOfOneValue()
{
    const QExifValue one(static_cast<unsigned short>(1));
    QExifValue copy(one);
    QVERIFY(copy == one);
    QExifValue assigned;
    assigned = one;
    QVERIFY(assigned == one);
    // Two values built separately from the same number are not equal. Only copies and assignments
    // of one value compare equal, so this operator cannot be used to compare contents.
    QVERIFY(!(QExifValue(static_cast<unsigned short>(1)) == one));
}

void TestExifValue::copiesAreSafeAcrossThreads()
{
    const QExifValue shared(QStringLiteral("shared"), QExifValue::NoEncoding);
    QVector<QThread*> threads;
    for (int i = 0; i < 4; ++i) {
        // The lambda captures its own copy of the value, so the threads hold different objects
        // that share one content.
        threads << QThread::create([shared] {
            for (int n = 0; n < 20000; ++n) {
                QExifValue copy = shared;
                QExifValue null;
                // Each round takes and gives up a reference both to the shared text and to the
                // null value, which four threads do 80000 times in total.
                copy = null;
                Q_UNUSED(copy.isNull());
            }
        });
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    // A reference count that went wrong in the threads could have released the text or the null
    // value, so both are used once more afterwards.
    QCOMPARE(shared.toString(), QStringLiteral("shared"));
    QVERIFY(QExifValue().isNull());
}

// Plain values need no application object, so none is created.
QTEST_APPLESS_MAIN(TestExifValue)
#include "tst_exifvalue.moc"
