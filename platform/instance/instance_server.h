#pragma once
// The receiving side of the instance socket, owned by the running main window. Only peers of
// the user who runs the instance are heard: the socket is the user's alone, and every
// connection whose peer has another user id is dropped before anything of it is read.

#include "platform/instance/instance_message.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

namespace qelm {

// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> PeerUid(int socketHandle);

class TInstanceServer : public QObject {
    Q_OBJECT
public:
    // Listens under the socket of the class. Only the holder of the instance mutex may create
    // it: it takes the place of a socket left behind by an instance that crashed.
    explicit TInstanceServer(const std::string& className, QObject* parent = nullptr);
    ~TInstanceServer() override;

    bool Listening() const;
    // The user whose peers are heard; the user running this process unless set otherwise.
    void SetAcceptedUid(uid_t uid) { FAcceptedUid = uid; }

    // Every message of an accepted peer, in the order sent; the result answers a sent message.
    std::function<std::intptr_t(const TInstanceMessage&)> OnMessage;

private:
    void AcceptConnections();
    void ReadMessages(QLocalSocket* socket);

    QLocalServer* FServer;
    uid_t FAcceptedUid;
};

} // namespace qelm
