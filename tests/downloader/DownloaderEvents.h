#pragma once

#include <QObject>
#include <QString>

// Receives the library's C callbacks (on its callback thread) and re-emits them as
// signals on the test's thread, doing what the launcher does: dl_stop() from inside the
// finished and error callbacks.
class DownloaderEvents : public QObject
{
    Q_OBJECT
public:
    static DownloaderEvents &instance();
    // Registers the callbacks (after a start call, as the launcher does).
    static void registerCallbacks();

signals:
    void finished();
    void failed(const QString &message);
    void phaseChanged(const QString &phase);
    void progress(qint64 done, qint64 total, qint64 speed);
    void connectionChanged(bool lost, int attempt, int maxAttempts);
};
