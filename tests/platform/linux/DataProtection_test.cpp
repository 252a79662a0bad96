// GLib's headers name members "signals": they come before Qt's keyword macros.
#include <libsecret/secret.h>

#include "platform/DataProtection.h"

#include "IsolatedUserEnvironment.h"

#include <QtTest>

// Both key stores: the private key file (always) and the Secret Service, which the test
// wrapper provides through a private D-Bus session with an unlocked keyring.
class DataProtectionTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<IsolatedUserEnvironment> _user;

    QString keyFile() const { return _user->configHome() + QStringLiteral("/orv-launcher/token.key"); }

private slots:
    void init()
    {
        _user = std::make_unique<IsolatedUserEnvironment>();
        _user->applyToCurrentProcess();
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::newRow("key file") << QByteArray("file");
        QTest::newRow("secret service") << QByteArray("secret-service");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, store);
        if (store == "secret-service" && qEnvironmentVariableIsEmpty("ORV_SECRET_SERVICE_AVAILABLE"))
            QSKIP("no private Secret Service in this run");
        qputenv("ORV_TOKEN_KEY_STORE", store);

        const std::string secret = "session-token-\xc3\xa9-1234567890";
        const std::optional<std::string> sealed = platform::protectForUser(secret);
        QVERIFY2(sealed.has_value(), platform::lastDataProtectionError().c_str());
        QVERIFY(sealed->rfind(platform::protectedPrefix(), 0) == 0);
        QVERIFY(sealed->find("session-token") == std::string::npos);
        QCOMPARE(platform::unprotectForUser(*sealed), std::optional<std::string>(secret));
        // A fresh nonce every time: equal tokens do not give equal texts.
        QVERIFY(platform::protectForUser(secret) != sealed);
        // The key went to the chosen store only.
        QCOMPARE(QFile::exists(keyFile()), store == "file");
    }

    void damageIsDetected_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("nonce") << 8;
        QTest::newRow("cipher text") << 25;
        QTest::newRow("tag") << -3;
    }
    void damageIsDetected()
    {
        QFETCH(int, position);
        qputenv("ORV_TOKEN_KEY_STORE", "file");
        std::string sealed = *platform::protectForUser("a-token-of-some-length");
        const size_t index = position >= 0 ? size_t(position) : sealed.size() + position;
        sealed[index] = sealed[index] == 'A' ? 'B' : 'A';
        QVERIFY(!platform::unprotectForUser(sealed).has_value());
        QVERIFY(!platform::lastDataProtectionError().empty());
    }

    void unsafeKeyFileIsNotUsed()
    {
        qputenv("ORV_TOKEN_KEY_STORE", "file");
        const std::string sealed = *platform::protectForUser("token");
        QFile::setPermissions(keyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QVERIFY(!platform::unprotectForUser(sealed).has_value());
        QVERIFY(QString::fromStdString(platform::lastDataProtectionError()).contains(QStringLiteral("readable by others")));
        // Nor is a new key written over it.
        QVERIFY(!platform::protectForUser("token").has_value());
    }

    void keyFileBehindALinkIsNotUsed()
    {
        qputenv("ORV_TOKEN_KEY_STORE", "file");
        const std::string sealed = *platform::protectForUser("token");
        QVERIFY(QFile::rename(keyFile(), keyFile() + QStringLiteral(".real")));
        QVERIFY(QFile::link(keyFile() + QStringLiteral(".real"), keyFile()));
        QVERIFY(!platform::unprotectForUser(sealed).has_value());
    }

    void plainTextIsNotProtected()
    {
        QVERIFY(!platform::unprotectForUser("plain-token").has_value());
    }

    // The store in use can change between runs (a keyring that answers one day and not the
    // next): a token sealed under either key still opens.
    void tokenOfEitherStoreOpens()
    {
        if (qEnvironmentVariableIsEmpty("ORV_SECRET_SERVICE_AVAILABLE"))
            QSKIP("no private Secret Service in this run");
        qputenv("ORV_TOKEN_KEY_STORE", "secret-service");
        const std::optional<std::string> keyringSealed = platform::protectForUser("keyring-token");
        QVERIFY2(keyringSealed.has_value(), platform::lastDataProtectionError().c_str());
        qputenv("ORV_TOKEN_KEY_STORE", "file");
        const std::optional<std::string> fileSealed = platform::protectForUser("file-token");
        QVERIFY2(fileSealed.has_value(), platform::lastDataProtectionError().c_str());

        qunsetenv("ORV_TOKEN_KEY_STORE");
        QCOMPARE(platform::unprotectForUser(*fileSealed), std::optional<std::string>("file-token"));
        QCOMPARE(platform::unprotectForUser(*keyringSealed), std::optional<std::string>("keyring-token"));
    }

    // Last: the keyring stays locked for the rest of the session. A locked keyring would need
    // its password dialog, which nobody answers here: the key must go to the file instead.
    void lockedKeyringIsNotWaitedFor()
    {
        if (qEnvironmentVariableIsEmpty("ORV_SECRET_SERVICE_AVAILABLE"))
            QSKIP("no private Secret Service in this run");
        qunsetenv("ORV_TOKEN_KEY_STORE");
        SecretService *service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, nullptr);
        QVERIFY(service);
        SecretCollection *collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                        SECRET_COLLECTION_NONE, nullptr, nullptr);
        QVERIFY(collection);
        GList *objects = g_list_append(nullptr, collection);
        secret_service_lock_sync(service, objects, nullptr, nullptr, nullptr);
        g_list_free(objects);
        QVERIFY(secret_collection_get_locked(collection));
        g_object_unref(collection);
        g_object_unref(service);

        const std::optional<std::string> sealed = platform::protectForUser("token");
        QVERIFY2(sealed.has_value(), platform::lastDataProtectionError().c_str());
        QVERIFY(QFile::exists(keyFile()));
        QCOMPARE(platform::unprotectForUser(*sealed), std::optional<std::string>("token"));
    }
};

QTEST_GUILESS_MAIN(DataProtectionTest)
#include "DataProtection_test.moc"
