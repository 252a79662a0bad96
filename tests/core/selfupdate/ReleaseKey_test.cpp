/*
 * Checks ReleaseKey::fromHex and verify. Every string in the refused table must give a key that
 * reports invalid and also rejects a signature. A known public key must accept its matching
 * signature for the empty message and reject that signature for any other message.
 */
#include "selfupdate/ReleaseKey.h"

#include <QtTest>

class ReleaseKey_test : public QObject
{
    Q_OBJECT
private slots:
    void weakKeysAreRefused_data();
    void weakKeysAreRefused();
    void ordinaryKeyIsAccepted();
};

// Rows cover small-order points with and without the sign bit, non-canonical encodings, a point
// off the curve, a string that is too short and non-hex characters.
void ReleaseKey_test::weakKeysAreRefused_data()
{
    QTest::addColumn<QByteArray>("hex");
    // With a key of small order a signature can be forged without the private key.
    QTest::newRow("all zero") << QByteArray(64, '0');
    QTest::newRow("identity") << QByteArray("0100000000000000000000000000000000000000000000000000000000000000");
    QTest::newRow("order 2") << QByteArray("ecffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    QTest::newRow("order 4, non-canonical") << QByteArray("edffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    QTest::newRow("identity, non-canonical") << QByteArray("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    QTest::newRow("order 8") << QByteArray("26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc05");
    QTest::newRow("order 8, other") << QByteArray("c7176a703d4dd84fba3c0b760d10670f2a2053fa2c39ccc64ec7fd7792ac037a");
    QTest::newRow("order 8, sign bit") << QByteArray("26e8958fc2b227b045c3f489f2ef98f0d5dfac05d3c63339b13802886d53fc85");
    QTest::newRow("order 4, sign bit") << QByteArray("0000000000000000000000000000000000000000000000000000000000000080");
    // Not the encoding a key generator writes: y = p + 3 stands for the point with y = 3.
    QTest::newRow("non-canonical") << QByteArray("f0ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
    QTest::newRow("off the curve") << QByteArray("0200000000000000000000000000000000000000000000000000000000000000");
    QTest::newRow("too short") << QByteArray("0102");
    QTest::newRow("not hex") << QByteArray(64, 'z');
}

void ReleaseKey_test::weakKeysAreRefused()
{
    QFETCH(QByteArray, hex);
    QVERIFY(!ReleaseKey::fromHex(hex).isValid());
    // verify must return false as well, so a refused key cannot confirm a signature even when a
    // caller skips isValid.
    QVERIFY(!ReleaseKey::fromHex(hex).verify("message", QByteArray(64, '\0')));
}

void ReleaseKey_test::ordinaryKeyIsAccepted()
{
    // The public key of RFC 8032's first test vector and its signature of the empty message.
    const ReleaseKey key = ReleaseKey::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    QVERIFY(key.isValid());
    const QByteArray signature = QByteArray::fromHex(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    QVERIFY(key.verify(QByteArray(), signature));
    // The same signature over a different message must fail, which shows that verify binds the
    // signature to the message bytes.
    QVERIFY(!key.verify("x", signature));
}

QTEST_GUILESS_MAIN(ReleaseKey_test)
#include "ReleaseKey_test.moc"
