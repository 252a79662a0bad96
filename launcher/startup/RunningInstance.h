#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// The running launcher's ear for later starts: it listens on a channel only its user can reach
// (checked again for every caller), and a second start, refused by the single-instance guard,
// calls it so that the launcher the player already has comes to the front.
class RunningInstance : public QObject
{
    Q_OBJECT
public:
    explicit RunningInstance(QObject *parent = nullptr);

    // The channel of this program's single-instance guard; empty when the platform has none.
    static QString channelName();
    // False when the channel cannot be opened: a later start then only shows its message.
    bool listen(const QString &channel);
    // Asks the launcher listening on the channel to show itself; false when none took the call.
    static bool call(const QString &channel);

signals:
    void called();

private:
    void answer();

    QLocalServer _server;
};
