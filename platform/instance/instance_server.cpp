/*
 * Receives messages from other starts of the program over a local socket and hands them to
 * OnMessage. A connection is first checked by its peer's user id, then read through ReadMessages,
 * which cuts the byte stream into messages and answers those whose sender waits. Bytes of an
 * unfinished message stay with their socket as a property, so connections do not mix. It all runs
 * on Qt signals, so OnMessage should be set before the event loop delivers the first connection.
 */
#include "platform/instance/instance_server.h"

#include "platform/instance/instance_folder.h"
#include "platform/instance/instance_wire.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace qelm {
namespace {

// Bytes received but not yet taken by a whole message, per connection.
const char* const kPendingProperty = "qelmPending";

} // namespace

// The kernel recorded these credentials when the connection was made. Nothing is returned if the
// call fails, and the caller then refuses the peer.
std::optional<uid_t> PeerUid(int socketHandle) {
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (getsockopt(socketHandle, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof(credentials))
        return std::nullopt;
    return credentials.uid;
}

TInstanceServer::TInstanceServer(const std::string& className, QObject* parent)
    : QObject(parent), FServer(new QLocalServer(this)), FAcceptedUid(geteuid()) {
    const std::string path = InstanceSocketPath(className);
    if (path.empty())
        return;
    const QString name = QString::fromStdString(path);
    // A socket file left behind would make listen fail. If listen fails anyway, nothing is
    // connected and Listening stays false.
    QLocalServer::removeServer(name);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (FServer->listen(name))
        connect(FServer, &QLocalServer::newConnection, this, &TInstanceServer::AcceptConnections);
}

TInstanceServer::~TInstanceServer() {
    FServer->close();
}

bool TInstanceServer::Listening() const {
    return FServer->isListening();
}

void TInstanceServer::AcceptConnections() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        const auto uid = PeerUid(static_cast<int>(socket->socketDescriptor()));
        if (!uid || *uid != FAcceptedUid) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessages(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            ReadMessages(socket); // what arrived just before the peer closed
            socket->deleteLater();
        });
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read here.
        ReadMessages(socket);
    }
}

// A message of 20 bytes that arrives as 12 and then 8 is Incomplete at first; the 12 bytes are
// stored and joined with the 8 on the next call.
void TInstanceServer::ReadMessages(QLocalSocket* socket) {
    QByteArray pending = socket->property(kPendingProperty).toByteArray() + socket->readAll();
    for (;;) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(pending.constData()),
                                     static_cast<std::size_t>(pending.size()));
        const TDecodedMessage decoded = DecodeInstanceMessage(bytes);
        if (decoded.State == TDecodeState::Invalid) {
            // Disconnected first, since abort raises the disconnected signal and its handler would
            // read the same bytes again.
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (decoded.State == TDecodeState::Incomplete)
            break;
        // This ends the life of `bytes`, so the span is built anew on each pass.
        pending.remove(0, static_cast<qsizetype>(decoded.Used));
        // Without a handler the result is 0, and a waiting sender still gets its answer.
        const std::intptr_t result = OnMessage ? OnMessage(decoded.Message) : 0;
        if (decoded.Message.Sent) {
            const auto answer = EncodeInstanceResult(result);
            socket->write(reinterpret_cast<const char*>(answer.data()), static_cast<qint64>(answer.size()));
            socket->flush();
        }
    }
    socket->setProperty(kPendingProperty, pending);
}

} // namespace qelm
