#pragma once

#include "game/DownloaderLibrary.h"

#include <QObject>
#include <QString>

// The program's binding to the game downloader library: starts, pauses, resumes and stops
// install, update and repair jobs, and turns the library's callbacks into signals.
//
// The library calls back from threads of its own; every signal is emitted in the thread this
// object lives in (the GUI thread), so receivers never see a report on a foreign thread.
class WonderLoader : public QObject
{
    Q_OBJECT
public:
    static WonderLoader &instance();
    ~WonderLoader() override;

    void initLibrary();
    // Starts loading the library initLibrary prepared, off the GUI thread; whatever needs the
    // library before then loads it itself and waits.
    void loadLibrary();
    void sendUpdate(bool repair);
    void pause();
    void resume();
    void stop();
    // True when a job in gamePath ended (stopped, failed or killed) after it began changing
    // the game's files, and none has completed since: the game may be damaged.
    bool interruptedJob(const QString &gamePath) const;
    // The installed build and its files' bytes, from the library's signed record; false when unknown.
    bool installedBuild(const QString &gamePath, qint64 &build, qint64 &bytes) const;
    // Asks the library, off the GUI thread, what installing or updating into folder needs;
    // answers through installMeasured. Bounded by the library's time limits; ended by shutdown.
    void measureInstall(const QString &folder);

signals:
    void progress(qlonglong done, qlonglong total, qlonglong totalSpeed);
    void phaseChanged(QString phase);
    void finished();
    void error(QString error);
    // The library lost the content server (lost) and is on its attempt of maxAttempts
    // (0 while a transfer only stalls), or has it back.
    void connectionChanged(bool lost, int attempt, int maxAttempts);
    // Figures in bytes (-1 = unknown); error is empty when the figures are known.
    void installMeasured(QString folder, qlonglong downloadBytes, qlonglong diskBytes, qlonglong freeBytes,
                         QString error);
    // The library is loaded and initialised, or could not be loaded.
    void libraryLoaded();

private:
    WonderLoader() = default;
    void initCallbacks();
    static void registerCallbacks(const DownloaderLibrary::Functions &functions);
};
