#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A throw-away user: home, runtime, configuration and data folders in a temporary folder, so
// that tests never touch the real user's files, locks, keys or desktop entries.
class IsolatedUserEnvironment
{
public:
    IsolatedUserEnvironment();

    bool isValid() const;
    QString path(const QString &relative = QString()) const;
    QString runtimeDir() const;
    QString configHome() const;
    QString dataHome() const;

    // The environment for child processes (offscreen Qt, the folders above).
    QProcessEnvironment processEnvironment() const;
    // Points this process at the same folders (for code that reads them in-process).
    void applyToCurrentProcess() const;

private:
    QTemporaryDir _root;
};
