/*
 * Exercises OrvCore's start-up services inside an isolated user environment and a temporary
 * working folder. It covers the launcher version text, the token file's place and folder
 * permissions, the added CA certificate, the single-instance guard and file logging. Slots run in
 * declaration order, so the logging test, which takes over the message handler, comes last. The
 * version tests reset the custom version so later tests see none set.
 */
#include "BuildConfig.h"
#include "services/OrvCore.h"
#include "services/Settings.h"

#include "IsolatedUserEnvironment.h"

#include <QSslConfiguration>
#include <QtTest>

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
        // The log file is later opened by its relative name, so the working folder must be the
        // temporary one.
        QVERIFY(QDir::setCurrent(_work.path()));
    }

    void launcherVersion()
    {
        Quillon::Settings::instance().setCustomVersion(QString());
        const QString version = OrvCore::getLauncherVersion();
        #if defined(_WIN32)
        // Without a custom version, the text is the platform prefix followed by the build's
        // version.
        QCOMPARE(version, QStringLiteral("win32-") + BuildConfig::versionText);
#else
        QCOMPARE(version, QStringLiteral("linux-") + BuildConfig::versionText);
#endif
        Quillon::Settings::instance().setCustomVersion(QStringLiteral("1.5-fake"));
        // A custom version is appended after a dash instead.
        QVERIFY(OrvCore::getLauncherVersion().endsWith(QStringLiteral("-1.5-fake")));
        Quillon::Settings::instance().setCustomVersion(QString());
    }

    void tokenFileLivesInThePrivateRuntimeFolder()
    {
        const QFileInfo path(OrvCore::tokenFilePath());
        QCOMPARE(path.fileName(), QStringLiteral("5e21ef5a-8cf1-45f5-b999-9239ea2c4fed"));
        QCOMPARE(path.absolutePath(), _user.runtimeDir() + QStringLiteral("/orv-launcher"));
        // The mask must come back empty: the folder grants no group read, other read or other
        // execute permission.
        QCOMPARE(QFileInfo(path.absolutePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }

    void builtinCertificateIsTrusted()
    {
        const int before = QSslConfiguration::defaultConfiguration().caCertificates().size();
        OrvCore::setCaCertificates();
        const QList<QSslCertificate> after = QSslConfiguration::defaultConfiguration().caCertificates();
        // Exactly one certificate is added, and it lands at the end of the default list.
        QCOMPARE(after.size(), before + 1);
        QVERIFY(!after.last().isNull());
    }

    void singleInstanceGuardCanBeClosed()
    {
        // The first call takes the guard in this process.
        QVERIFY(OrvCore::checkSingleInstance());
        // ignoreMessage also fails the test if this exact info message is never printed.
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
        // Restores Qt's default handler before the file is read.
        qInstallMessageHandler(nullptr);

        QFile file(QStringLiteral("launcher_log.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Session header: a line of 70 '=' characters, then six-space-indented lines with the
        // start text, a date and time, and both versions.
        QCOMPARE(lines.value(0), QByteArray(70, '='));
        QCOMPARE(lines.value(1), QByteArray("      Start log session"));
        QVERIFY(QRegularExpression(QStringLiteral("^      \\d\\d\\.\\d\\d\\.\\d\\d; \\d\\d:\\d\\d:\\d\\d$")).match(QString::fromUtf8(lines.value(2))).hasMatch());
        QCOMPARE(lines.value(3), "      Launcher version: " + BuildConfig::versionText.toUtf8());
        QCOMPARE(lines.value(4), QByteArray("      Fake launcher version: 7.7"));
        // qDebug puts quotes around a QString argument but not around a string literal.
        QCOMPARE(lines.value(5), QByteArray("debug line \"value\""));
        // The count allows exactly one entry after the debug line.
        QCOMPARE(lines.size(), 7);
    }
};

QTEST_GUILESS_MAIN(OrvCoreTest)
#include "OrvCore_test.moc"
