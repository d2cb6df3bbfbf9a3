#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The channel through which a second start of the program hands the files it was given to the program
// already running, so that one user runs one Vantor. The channel is a local socket only its user may
// reach, in the user's runtime folder.
class InstanceChannel : public QObject
{
    Q_OBJECT

  public:
    // The channel of this user: "vantor-instance" in the runtime folder.
    static QString defaultName();

    explicit InstanceChannel(const QString &name = defaultName(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands the paths to the program listening on the channel; true when one took them. The paths are
    // made absolute first, as the running program may have another working folder.
    bool handOver(const QStringList &paths);

    // Starts listening for later starts; a channel left behind by a program that ended is taken over.
    // False when the channel cannot be opened (the program then runs on its own).
    bool listen();

    // Limits on what a request may hold, so no other process can stall or exhaust the program.
    static constexpr int kMaxRequestBytes = 256 * 1024;
    static constexpr int kMaxPaths = 256;

  signals:
    // A later start handed over these paths (possibly none: it asked only to be shown).
    void pathsReceived(const QStringList &paths);

  private:
    void acceptConnection();
    void readRequest(QLocalSocket *socket);

    QString name_;
    QLocalServer *server_ = nullptr;
};
