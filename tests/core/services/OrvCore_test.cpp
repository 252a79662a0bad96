/*
 * Exercises launcher-wide services: the version string, where the token hand-off file lives and
 * how private its folder is, the rules for accepting the built-in certificate, the single-instance
 * guard, and file logging. initTestCase first moves the process into an isolated user environment
 * and a temporary working folder, so runtime folders, settings and the log file all land there.
 * The tests share the Settings singleton through its custom version, which launcherVersion clears
 * again and the logging test sets for its own header line.
 */
#include "BuildConfig.h"
#include "services/BuiltinCertificate.h"
#include "services/OrvCore.h"
#include "services/Settings.h"

#include "IsolatedUserEnvironment.h"

#include <QSslConfiguration>
#include <QtTest>

#include <unistd.h>

class OrvCoreTest : public QObject
{
    Q_OBJECT
private:
    IsolatedUserEnvironment _user;
    QTemporaryDir _work;

private slots:
    void initTestCase()
    {
        _user.applyToCurrentProcess();
        // Relative paths resolve inside this temporary folder, such as the launcher_log.txt that
        // the logging test reads later.
        QVERIFY(QDir::setCurrent(_work.path()));
    }

    void launcherVersion()
    {
        // An empty custom version gives the platform prefix followed by the build version text,
        // e.g. "linux-" plus the version. A custom value replaces the version part, so "1.5-fake"
        // gives a string ending in "-1.5-fake".
        Quillon::Settings::instance().setCustomVersion(QString());
        const QString version = OrvCore::getLauncherVersion();
        #if defined(_WIN32)
        QCOMPARE(version, QStringLiteral("win32-") + BuildConfig::versionText);
#else
        QCOMPARE(version, QStringLiteral("linux-") + BuildConfig::versionText);
#endif
        Quillon::Settings::instance().setCustomVersion(QStringLiteral("1.5-fake"));
        QVERIFY(OrvCore::getLauncherVersion().endsWith(QStringLiteral("-1.5-fake")));
        // Cleared here so that later tests start with no custom version from this one.
        Quillon::Settings::instance().setCustomVersion(QString());
    }

    void tokenFileLivesInThePrivateRuntimeFolder()
    {
        const QFileInfo path(OrvCore::tokenFilePath());
        QCOMPARE(path.fileName(), QStringLiteral("5e21ef5a-8cf1-45f5-b999-9239ea2c4fed"));
        // The file sits in an orv-launcher folder under the isolated user's runtime folder.
        QCOMPARE(path.absolutePath(), _user.runtimeDir() + QStringLiteral("/orv-launcher"));
        // The masked permissions must be empty: the folder may not be readable by group or others,
        // nor enterable by others.
        QCOMPARE(QFileInfo(path.absolutePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }

    // Without a folder private to this user there is no hand-off file: never the shared one.
    void noTokenFileWithoutAPrivateFolder()
    {
        // Both variables are saved so they can be restored before the check, and a failing check
        // then leaves the environment as it found it.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmp = qgetenv("TMPDIR");
        QTemporaryDir shared;
        // Another user got there first: the per-user folder's name is taken.
        QFile planted(shared.filePath(QStringLiteral("orv-launcher-%1").arg(geteuid())));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        // With XDG_RUNTIME_DIR unset, TMPDIR points at the shared folder, where the
        // orv-launcher-<uid> name is already taken by a plain file.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", shared.path().toUtf8());
        const QString path = OrvCore::tokenFilePath();
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", tmp);
        QVERIFY2(path.isEmpty(), qPrintable(path));
    }

    // The built-in certificate is a leaf trusted for itself alone, never an authority.
    void builtinCertificateIsNoAuthority()
    {
        // The default authority list is recorded first, so the comparison shows that
        // setCaCertificates adds no authority.
        const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
        OrvCore::setCaCertificates();
        QVERIFY(BuiltinCertificate::isEnabled());
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(), before);

        const QSslCertificate builtin = QSslCertificate::fromData(BuildConfig::builtinCertificatePem).value(0);
        QVERIFY(BuiltinCertificate::isLeaf(builtin));
        // A lone self-signed error is accepted when the presented certificate is the built-in one.
        // Hostname-mismatch and expiry errors are refused even for that same certificate.
        const QList<QSslError> untrusted{QSslError(QSslError::SelfSignedCertificate, builtin)};
        QVERIFY(BuiltinCertificate::acceptsHandshake(builtin, untrusted, builtin));
        QVERIFY(!BuiltinCertificate::acceptsHandshake(builtin, {QSslError(QSslError::HostNameMismatch, builtin)}, builtin));
        QVERIFY(!BuiltinCertificate::acceptsHandshake(builtin, {QSslError(QSslError::CertificateExpired, builtin)}, builtin));

        // A certificate authority (what openssl makes by default) is refused as built-in.
        QTemporaryDir folder;
        // openssl runs as an external process. The test needs it on the path and fails if it runs
        // longer than 30 seconds or exits with a non-zero code.
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=authority",
                       "-addext", "basicConstraints=critical,CA:TRUE", "-keyout", folder.filePath("k.pem"), "-out",
                       folder.filePath("c.pem")});
        QVERIFY(openssl.waitForFinished(30000) && openssl.exitCode() == 0);
        QFile authorityFile(folder.filePath(QStringLiteral("c.pem")));
        QVERIFY(authorityFile.open(QIODevice::ReadOnly));
        const QSslCertificate authority = QSslCertificate::fromData(authorityFile.readAll()).value(0);
        QVERIFY(!authority.isNull());
        QVERIFY(!BuiltinCertificate::isLeaf(authority));
        // Another certificate is not accepted for the built-in one's sake.
        QVERIFY(!BuiltinCertificate::acceptsHandshake(authority, {QSslError(QSslError::SelfSignedCertificate, authority)},
                                                      builtin));
    }

    void singleInstanceGuardCanBeClosed()
    {
        QVERIFY(OrvCore::checkSingleInstance());
        // The close call must log exactly this info line, because QTest fails a test whose
        // expected message never appears.
        QTest::ignoreMessage(QtInfoMsg, "Close mutex error code:  0");
        OrvCore::closeSingleInstanceMutex();
        // Closed: the same program may take the guard again.
        QVERIFY(OrvCore::checkSingleInstance());
    }

    // Last: the file handler replaces the test framework's message handler.
    void fileLoggingRoutesDebugToTheFile()
    {
        Quillon::Settings::instance().setCustomVersion(QStringLiteral("7.7"));
        OrvCore::initFileLogging();
        qDebug() << "debug line" << QStringLiteral("value");
        qInfo() << "info line";
        // Removing the file handler here means nothing more is written to the log before the file
        // is read.
        qInstallMessageHandler(nullptr);

        QFile file(QStringLiteral("launcher_log.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Expected layout: a rule of 70 '=' characters, the session header, the date and time as
        // two-digit fields, the launcher version, the fake version, and then the debug line, in
        // which qDebug quotes the QString.
        QCOMPARE(lines.value(0), QByteArray(70, '='));
        QCOMPARE(lines.value(1), QByteArray("      Start log session"));
        QVERIFY(QRegularExpression(QStringLiteral("^      \\d\\d\\.\\d\\d\\.\\d\\d; \\d\\d:\\d\\d:\\d\\d$")).match(QString::fromUtf8(lines.value(2))).hasMatch());
        QCOMPARE(lines.value(3), "      Launcher version: " + BuildConfig::versionText.toUtf8());
        QCOMPARE(lines.value(4), QByteArray("      Fake launcher version: 7.7"));
        QCOMPARE(lines.value(5), QByteArray("debug line \"value\""));
        // Seven pieces are six lines plus the empty piece after the final newline, so the info
        // line must not have reached the file.
        QCOMPARE(lines.size(), 7);
    }
};

QTEST_GUILESS_MAIN(OrvCoreTest)
#include "OrvCore_test.moc"
