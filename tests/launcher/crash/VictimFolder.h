#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A throw-away program folder with the crash victim in it and, beside it, a crash reporter that
// only records its command line: what the launcher's folder looks like after a crash.
class VictimFolder
{
public:
    struct Outcome {
        bool ended = false;       // within the time limit
        int signal = 0;           // the signal that ended it, 0 when it exited
        int exitCode = -1;
        QStringList dumps;        // names of the dumps in "crashes" afterwards
        QStringList reporterArguments;  // empty when the reporter never started
    };

    VictimFolder();
    bool isValid() const { return m_valid; }
    QString path(const QString &relative = QString()) const;
    QString crashesPath() const { return path(QStringLiteral("crashes")); }
    void setStoredLanguage(const QString &code);

    // Runs the victim with this kind of crash, waits for it and for its reporter, and clears the
    // dumps and the reporter's record for the next run (unless told to keep the dumps).
    Outcome crash(const QString &kind, bool keepDumps = false);

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};
