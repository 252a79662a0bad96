#pragma once

#include <QString>
#include <QStringList>

class CrashReport;
class QQmlApplicationEngine;

// The crash reporter program: reads "--language <code> --dump <path>", shows the report window
// in that language and lets the player send the dump, discard it and restart the launcher.
class CrashReporterApp
{
public:
    struct Arguments {
        QString language;
        QString dumpPath;  // without ".dmp"
    };
    static Arguments parseArguments(const QStringList &arguments);

    // Installs the language's translation (the player's system language when none is given)
    // and loads the window from the application folder's "qml" folder.
    static bool openWindow(QQmlApplicationEngine &engine, CrashReport &report, const QString &applicationFolder,
                           const QString &language);

    static int run(int argc, char *argv[]);
};
