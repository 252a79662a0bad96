#pragma once

#include "orvcore_export.h"

#include <QString>
#include <QStringList>

#include <functional>

// Replaces the launcher's program files with those of an extracted release so that an
// interruption at any moment (crash, kill, power loss) leaves a launcher that starts: the new
// files are written beside the old ones and flushed, a journal names what is being swapped,
// each old file is kept as a backup while it is renamed away, and removing the journal is the
// moment the new release counts as installed. recover() rolls an interrupted swap back; the
// launcher runs it at start-up. Settings, logs, crash dumps and the game are never touched.
class ORVCORE_EXPORT FolderReplacement
{
public:
    FolderReplacement(const QString &sourceFolder, const QString &targetFolder);

    bool run(QString *error);
    // Called after each durable step with the step's number (from 1); tests stop the process there.
    void setStepHook(std::function<void(int)> hook) { _stepHook = std::move(hook); }

    // Undoes a replacement that was interrupted before it completed and removes what such a
    // replacement left over. Returns false when a file could not be put back.
    static bool recover(const QString &targetFolder);
    static bool hasInterruptedUpdate(const QString &targetFolder);
    // Names below the launcher's folder that belong to the player, not to a release.
    static bool isProtected(const QString &relativePath);

    static const QString journalName;

private:
    void step();
    QStringList releaseFiles() const;

    QString _source;
    QString _target;
    int _step = 0;
    std::function<void(int)> _stepHook;
};
