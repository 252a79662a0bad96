/*
 * Installs a Qt message handler for as long as a GameTestLog lives, so a test can read back what
 * was logged as plain strings. The constructor makes the object the current() log and chains the
 * handler it replaces, and the destructor restores that handler. handle() appends under the mutex,
 * then forwards. Only the message text is kept, without type or context.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects the messages logged while it exists, from any thread, and still passes them on.
class GameTestLog
{
public:
    GameTestLog()
    {
        // Set before the handler is installed, so the first message it receives already finds this
        // log.
        current() = this;
        _previous = qInstallMessageHandler(&GameTestLog::handle);
    }

    ~GameTestLog()
    {
        qInstallMessageHandler(_previous);
        current() = nullptr;
    }

    QStringList lines() const
    {
        QMutexLocker locker(&_mutex);
        return _lines;
    }

    int count(const QString &line) const { return lines().count(line); }

    bool mentions(const QString &text) const
    {
        const QStringList all = lines();
        return std::any_of(all.begin(), all.end(), [&](const QString &line) { return line.contains(text); });
    }

private:
    static GameTestLog *&current()
    {
        static GameTestLog *log = nullptr;
        return log;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        GameTestLog *log = current();
        if (!log)
            return;
        {
            // The lock covers only the append, so the chained handler runs unlocked and lines()
            // can be read meanwhile.
            QMutexLocker locker(&log->_mutex);
            log->_lines.append(message);
        }
        if (log->_previous)
            log->_previous(type, context, message);
    }

    mutable QMutex _mutex;
    QStringList _lines;
    QtMessageHandler _previous = nullptr;
};
