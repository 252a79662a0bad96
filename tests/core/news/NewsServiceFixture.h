#pragma once

#include "IsolatedUserEnvironment.h"
#include "ScriptedHttpServer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A scripted news service on 127.0.0.1 with the launcher's endpoints pointing at it, a
// throw-away user and a working folder of its own (the settings file lies there).
class NewsServiceFixture
{
public:
    static const QString newsPath;
    static const QString bannerNewsPath;
    static const QString bannerGroupsPath;

    // Call once per test case, before the settings are first used.
    bool setUp();

    ScriptedHttpServer &service() { return _service; }
    void answer(const QString &path, const QByteArray &json, int status = 200);
    int requestsTo(const QString &path) const;

    // The highest resident memory of this process so far, in bytes (0 where unknown).
    static qint64 peakMemoryBytes();

private:
    IsolatedUserEnvironment _user;
    QTemporaryDir _folder;
    ScriptedHttpServer _service;
};
