#pragma once

#include "orvcore_export.h"

#include <QFile>
#include <QString>

// Process-wide services that start-up switches on before any window exists: high-DPI
// scaling, the single-instance guard, file logging, the trusted login certificate, the
// orv: URL scheme and the path of the token hand-off file.
class ORVCORE_EXPORT OrvCore
{
public:
    OrvCore() = default;

    static void enable4kGreatLook();
    static bool checkSingleInstance();
    // The name of the guard that lets one launcher run from `programPath`; the updater program
    // holds it too while it replaces that launcher's files.
    static QString singleInstanceName(const QString &programPath);
    static void closeSingleInstanceMutex();
    static void initFileLogging();
    static void MessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
    static void setCaCertificates();
    static void registerURLProto();
    static QString getLauncherVersion();
    // Empty when no folder private to this user can be had.
    static QString tokenFilePath();

private:
    static bool registerWinURLProto(const QString &rootKey);

    static QFile _logFile;
    static void *_singleInstanceMutex;
};
