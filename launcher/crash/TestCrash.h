#pragma once

#include <QStringList>

// Deliberate crashes of every kind the crash handler must survive, for the tests. Only builds
// with tests contain this class.
class TestCrash
{
public:
    static QStringList kinds();
    // Crashes the process the given way; returns only for an unknown kind.
    static void crash(const QString &kind);
    // Crashes when the environment variable ORV_TEST_CRASH names a kind.
    static void crashIfRequested();
};
