/*
 * Builds a throw-away user inside a QTemporaryDir, which is removed along with everything in it
 * when the object is destroyed. The constructor creates home, runtime, config and data folders.
 * processEnvironment points a child process at them, and applyToCurrentProcess points this process
 * at them.
 */
#include "IsolatedUserEnvironment.h"

#include <QDir>
#include <QFile>

IsolatedUserEnvironment::IsolatedUserEnvironment()
{
    for (const QString &folder : {QStringLiteral("home"), QStringLiteral("runtime"), QStringLiteral("config"), QStringLiteral("data")})
        QDir(_root.path()).mkpath(folder);
    // The XDG runtime folder is expected to be private to its owner, so it gets owner-only read,
    // write and search rights.
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool IsolatedUserEnvironment::isValid() const
{
    return _root.isValid();
}

QString IsolatedUserEnvironment::path(const QString &relative) const
{
    // An empty relative path yields the temporary root itself, for example path() versus
    // path("home").
    return relative.isEmpty() ? _root.path() : _root.filePath(relative);
}

QString IsolatedUserEnvironment::runtimeDir() const { return _root.filePath(QStringLiteral("runtime")); }
QString IsolatedUserEnvironment::configHome() const { return _root.filePath(QStringLiteral("config")); }
QString IsolatedUserEnvironment::dataHome() const { return _root.filePath(QStringLiteral("data")); }

QProcessEnvironment IsolatedUserEnvironment::processEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), _root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    // These two settings let a child launcher draw without a display or GPU.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Makes the child use the file-based token key store instead of the user's real one.
    environment.insert(QStringLiteral("ORV_TOKEN_KEY_STORE"), QStringLiteral("file"));
    return environment;
}

void IsolatedUserEnvironment::applyToCurrentProcess() const
{
    const QProcessEnvironment environment = processEnvironment();
    // Only the four folder variables and the key store are set in this process. The two Qt
    // rendering variables stay in the child environment only.
    for (const QString &name : {QStringLiteral("HOME"), QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("XDG_CONFIG_HOME"),
                                QStringLiteral("XDG_DATA_HOME"), QStringLiteral("ORV_TOKEN_KEY_STORE")})
        qputenv(name.toUtf8().constData(), environment.value(name).toUtf8());
}
