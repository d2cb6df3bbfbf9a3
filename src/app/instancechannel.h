#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The channel through which a second start of the program hands the files it was given to the program
// already running, so that one user runs one Vantor. The channel is a local socket in a folder only its
// user may enter, and the running program takes requests only from a process of its own user.
//
// A hand-over is done by exactly one program: the running one answers "ok" once it has the whole request,
// and acts on it only when the later start then confirms. A later start that got no answer in time tells
// nothing, hangs up and opens the files itself; the running program, however late it reads the request,
// finds no confirmation and drops it.
class InstanceChannel : public QObject
{
    Q_OBJECT

  public:
    // The channel of this user: "vantor-instance" in the user's own folder (ownFolder()); empty when there
    // is no such folder, and the program then runs on its own.
    static QString defaultName();

    // A folder that only this user may enter: the runtime folder when it is one, otherwise the folder
    // "vantor-<uid>" in tempFolder, made with mode 700 when missing. A folder is used only when it is a
    // real folder (no symbolic link) owned by this user, that this user may enter and no one else may
    // enter or change. Empty when there is none.
    static QString ownFolder(const QString &runtimeFolder, const QString &tempFolder);

    explicit InstanceChannel(const QString &name = defaultName(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Hands the paths to the program listening on the channel; true when it took them. The paths are made
    // absolute first, as the running program may have another working folder. After waitMs without an
    // answer it gives up: false, and the running program will not open them.
    bool handOver(const QStringList &paths, int waitMs = kHandOverWaitMs);

    // Starts listening for later starts; a channel left behind by a program that ended is taken over.
    // False when the channel cannot be opened (the program then runs on its own).
    bool listen();

    // How long a connection may take to send its whole request, and then to confirm the answer, before it
    // is dropped: so no other process can stall the program or keep connections open.
    void setTimeouts(int requestMs, int confirmMs);

    static constexpr int kHandOverWaitMs = 3000;
    // Limits on what a request may hold, so no other process can exhaust the program.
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
    int requestTimeoutMs_ = 5000;
    int confirmTimeoutMs_ = 30000;
};
