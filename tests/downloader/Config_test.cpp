// The downloader's own configuration file.

#include "Config.h"
#include "Signature.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orv::dl;

class ConfigTest : public QObject
{
    Q_OBJECT

private:
    // Builds a minimal downloader.json with content_url and public_key, splicing members in before
    // the closing brace. content_url is written without a trailing slash, which load is expected
    // to add.
    static QByteArray document(const QByteArray &members, const QByteArray &key)
    {
        QByteArray text = "{\"content_url\":\"http://127.0.0.1:1/content\",\"public_key\":\"" + key + "\"";
        if (!members.isEmpty())
            text += "," + members;
        return text + "}";
    }

private slots:
    // members is extra JSON spliced into the document, and weakKey swaps the generated key for a
    // default-constructed PublicKey. Apart from defaults, every refused row puts one number out of
    // its field's form: a float, a negative, a value wider than the field, a fraction or a string.
    void load_data()
    {
        QTest::addColumn<QByteArray>("members");
        QTest::addColumn<bool>("weakKey");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("defaults") << QByteArray() << false << true;
        QTest::newRow("all numbers") << QByteArray("\"bandwidth_limit\":1048576,\"low_speed_seconds\":30,\"max_retries\":3")
                                     << false << true;
        QTest::newRow("all-zero key") << QByteArray() << true << false;
        QTest::newRow("bandwidth float too large") << QByteArray("\"bandwidth_limit\":1e30") << false << false;
        QTest::newRow("bandwidth negative") << QByteArray("\"bandwidth_limit\":-1") << false << false;
        QTest::newRow("bandwidth past 64 bits") << QByteArray("\"bandwidth_limit\":18446744073709551615") << false << false;
        QTest::newRow("low speed float too large") << QByteArray("\"low_speed_seconds\":1e30") << false << false;
        QTest::newRow("low speed past 32 bits") << QByteArray("\"low_speed_seconds\":4294967297") << false << false;
        QTest::newRow("low speed negative") << QByteArray("\"low_speed_seconds\":-5") << false << false;
        QTest::newRow("retries fraction") << QByteArray("\"max_retries\":2.5") << false << false;
        QTest::newRow("retries text") << QByteArray("\"max_retries\":\"3\"") << false << false;
    }

    // Writes the document into a temporary folder and loads it. The return value and the error
    // text must agree: the error is empty exactly when the file is accepted.
    void load()
    {
        QFETCH(QByteArray, members);
        QFETCH(bool, weakKey);
        QFETCH(bool, accepted);
        SigningKey signingKey;
        QVERIFY(signingKey.generate());
        const PublicKey key = weakKey ? PublicKey{} : signingKey.publicKey();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("downloader.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The key goes into the file through the same base64 encoding load decodes, so only the
        // key's value can make the weak-key row fail.
        file.write(document(members, QByteArray::fromStdString(Signature::publicKeyToBase64(key))));
        file.close();
        Config config;
        std::string error;
        QCOMPARE(Config::load(path.toStdString(), config, error), accepted);
        QCOMPARE(error.empty(), accepted);
        if (accepted) {
            // The stored URL gains a trailing slash that the file did not have.
            QCOMPARE(config.contentUrl, std::string("http://127.0.0.1:1/content/"));
            QVERIFY(config.publicKey == key);
            // Checked for both the defaults and the explicit numbers, so omitted fields must fall
            // back to a nonnegative bandwidth limit and at least one second of low speed.
            QVERIFY(config.bandwidthLimit >= 0);
            QVERIFY(config.lowSpeedSeconds >= 1);
        }
    }
};

QTEST_GUILESS_MAIN(ConfigTest)
#include "Config_test.moc"
