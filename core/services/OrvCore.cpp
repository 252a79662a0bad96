#include "OrvCore.h"

#include "BuildConfig.h"
#include "services/BuiltinCertificate.h"
#include "services/Settings.h"

#include "platform/PrivateFolders.h"
#include "platform/SingleInstance.h"
#include "platform/MessageBox.h"
#include "platform/UrlScheme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

QFile OrvCore::_logFile;
void *OrvCore::_singleInstanceMutex = nullptr;

namespace {
const char *const urlScheme = "orv";
const char *const tokenFileName = "5e21ef5a-8cf1-45f5-b999-9239ea2c4fed";

// Debug lines from worker threads must not interleave inside one line of the file.
std::mutex &logMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Marks the thread that holds the log lock, so that a message raised while writing the log
// does not come back into the handler.
class HandlerReentryGuard
{
public:
    HandlerReentryGuard() { inside() = true; }
    ~HandlerReentryGuard() { inside() = false; }
    HandlerReentryGuard(const HandlerReentryGuard &) = delete;
    HandlerReentryGuard &operator=(const HandlerReentryGuard &) = delete;
    static bool active() { return inside(); }

private:
    static bool &inside()
    {
        thread_local bool flag = false;
        return flag;
    }
};
}

void OrvCore::enable4kGreatLook()
{
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
}

bool OrvCore::checkSingleInstance()
{
    const QString name = singleInstanceName(QCoreApplication::applicationFilePath());

    const platform::SingleInstanceResult result = platform::acquireSingleInstance(name.toUtf8().toStdString());
    _singleInstanceMutex = result.handle;
    if (result.alreadyRunning) {
        platform::showWarningMessageBox("Error", "Another instance of Orv client already exist!");
        return false;
    }
    return true;
}

QString OrvCore::singleInstanceName(const QString &programPath)
{
    QString path = programPath;
    path.replace(QLatin1Char('\\'), QLatin1Char(' '));
    path.replace(QLatin1Char('/'), QLatin1Char(' '));
    return QStringLiteral("Orv Client instance - %1").arg(path);
}

void OrvCore::closeSingleInstanceMutex()
{
    const int error = platform::releaseSingleInstance(_singleInstanceMutex);
    _singleInstanceMutex = nullptr;
    qInfo() << "Close mutex error code: " << static_cast<unsigned int>(error);
}

void OrvCore::initFileLogging()
{
    qInstallMessageHandler(MessageHandler);
    // Everything that may itself log (the settings store, a failed open) happens outside the
    // log lock: the handler takes that lock for every message.
    const QString customVersion = Quillon::Settings::instance().customVersion();
    const QDateTime now = QDateTime::currentDateTime();
    QByteArray header;
    header += QStringLiteral("======================================================================\n").toUtf8();
    header += QStringLiteral("      Start log session\n").toUtf8();
    header += QStringLiteral("      %1; %2\n").arg(now.toString(QStringLiteral("dd.MM.yy")), now.toString(QStringLiteral("HH:mm:ss"))).toUtf8();
    header += QStringLiteral("      Launcher version: %1\n").arg(BuildConfig::versionText).toUtf8();
    if (!customVersion.isEmpty())
        header += QStringLiteral("      Fake launcher version: %1\n").arg(customVersion).toUtf8();

    std::lock_guard<std::mutex> lock(logMutex());
    const HandlerReentryGuard guard;
    _logFile.setFileName(QStringLiteral("launcher_log.txt"));
    // A log file that cannot be opened loses the debug lines silently; the launcher goes on.
    if (!_logFile.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    _logFile.write(header);
    _logFile.flush();
}

void OrvCore::MessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    Q_UNUSED(context)
    // Qt may warn from inside the handler (a failed file write); such a message is dropped
    // rather than taking the log lock a second time on this thread.
    if (HandlerReentryGuard::active())
        return;
    const QByteArray bytes = msg.toLocal8Bit();
    std::lock_guard<std::mutex> lock(logMutex());
    const HandlerReentryGuard guard;
    if (type == QtDebugMsg) {
        if (_logFile.isOpen()) {
            _logFile.write(bytes);
            _logFile.write("\n", 1);
            _logFile.flush();
        }
        return;
    }
    std::printf("%s\n", bytes.constData());
    std::fflush(stdout);
    if (type == QtFatalMsg)
        std::abort();
}

void OrvCore::setCaCertificates()
{
    // The login service's certificate is trusted for itself alone, by the login requests;
    // the process-wide list of authorities stays the system's.
    BuiltinCertificate::enable();
}

void OrvCore::registerURLProto()
{
    if (!registerWinURLProto(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes")))
        qWarning() << "The orv: address handler could not be registered:"
                   << QString::fromStdString(platform::lastUrlSchemeError());
}

bool OrvCore::registerWinURLProto(const QString &rootKey)
{
    // The registry root only has a meaning where the registry exists; elsewhere the
    // platform layer writes the per-user scheme handler its own way.
    Q_UNUSED(rootKey)
    platform::UrlSchemeRegistration registration;
    registration.scheme = urlScheme;
    registration.description = "URL:ORV Protocol";
    registration.executablePath = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
    return platform::registerUrlScheme(registration);
}

QString OrvCore::getLauncherVersion()
{
    const QString customVersion = Quillon::Settings::instance().customVersion();
    return BuildConfig::platformTag + QLatin1Char('-') + (customVersion.isEmpty() ? BuildConfig::versionText : customVersion);
}

QString OrvCore::tokenFilePath()
{
    // The hand-off file carries a session token, so it lives in a folder only this user can
    // enter. Without one there is no path at all: a shared folder would let another local
    // user read or plant the address.
    const QString privateFolder = QString::fromStdString(platform::privateRuntimeFolder());
    if (privateFolder.isEmpty())
        return QString();
    return QDir(privateFolder).absoluteFilePath(QString::fromLatin1(tokenFileName));
}
