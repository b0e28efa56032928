/*
 * Exercises the channel by which one running program passes messages to another over a Unix
 * socket. A server listens in the sandbox folder while a sender on a second thread finds it by
 * class name and sends or posts messages; the test thread turns the Qt event loop meanwhile and
 * then looks at what was received. Other tests write to the socket by hand, or use the wire coding
 * and the peer check alone.
 */
#include "platform/instance/instance_folder.h"
#include "platform/instance/instance_server.h"
#include "platform/instance/instance_window.h"
#include "platform/instance/instance_wire.h"
#include "tests/platform/instance/instance_sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qelm {
namespace {

const char* const kClass = "TTestForm";

// What the receiving side heard, kept until the test looks.
struct TReceived {
    std::vector<TInstanceMessage> Messages;
    std::intptr_t Hear(const TInstanceMessage& message) {
        Messages.push_back(message);
        // Only copy data gets the 77, so a sender that receives it must have been given this
        // handler's own answer.
        return message.Msg == WM_COPYDATA ? 77 : 0;
    }
};

// Runs the sender on a thread of its own, as a second process would, while the event loop of
// the receiver turns until the sender is done.
template <typename Sender> auto RunSender(Sender sender) {
    // The sender may block until it is answered, and the receiver answers from the event loop of
    // this thread, so running both on one thread would leave the sender waiting for itself.
    auto done = std::async(std::launch::async, sender);
    QElapsedTimer clock;
    clock.start();
    while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Hands back the sender's return value, or rethrows what it threw.
    return done.get();
}

void PumpFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    // Copies by the string's length, so a zero byte inside or at the end is kept.
    return {text.begin(), text.end()};
}

TEST(InstanceChannel, CopyDataIsAnsweredAndPostedMessagesFollowInOrder) {
    test::TInstanceSandbox sandbox;
    TInstanceServer server(kClass);
    ASSERT_TRUE(server.Listening());
    struct stat info {};
    ASSERT_EQ(stat(InstanceSocketPath(kClass).c_str(), &info), 0);
    // The mask 077 picks the permission bits of group and others; all of them must be off.
    EXPECT_EQ(info.st_mode & 077, 0u) << "the socket is the user's alone";
    TReceived received;
    server.OnMessage = [&](const TInstanceMessage& m) { return received.Hear(m); };

    // Appended as a character, the zero byte is a real part of the string, so 14 bytes are sent
    // for the 13 visible ones and must arrive unchanged.
    const std::string path = std::string("/tmp/file.DDD") + '\0';
    const auto result = RunSender([&] {
        auto window = TInstanceWindow::Find(kClass);
        EXPECT_TRUE(window);
        if (!window)
            return std::optional<std::intptr_t>();
        auto answer = window->SendCopyData(0, 5, Bytes(path));
        EXPECT_TRUE(window->PostMessage(WM_SHOWINSTANCE, 0, 1));
        return answer;
    });
    // A posted message has no answer to wait for, so the sender can be done before the server has
    // read it; the loop turns a little longer to let it arrive.
    PumpFor(200);

    EXPECT_EQ(result, std::optional<std::intptr_t>(77));
    ASSERT_EQ(received.Messages.size(), 2u);
    EXPECT_EQ(received.Messages[0].Msg, WM_COPYDATA);
    EXPECT_TRUE(received.Messages[0].Sent);
    EXPECT_EQ(received.Messages[0].DwData, 5u);
    EXPECT_EQ(received.Messages[0].Data, Bytes(path));
    EXPECT_EQ(received.Messages[1].Msg, WM_SHOWINSTANCE);
    EXPECT_FALSE(received.Messages[1].Sent);
    EXPECT_EQ(received.Messages[1].WParam, 0);
    EXPECT_EQ(received.Messages[1].LParam, 1);
}

TEST(InstanceChannel, NoWindowWhenNoInstanceListens) {
    test::TInstanceSandbox sandbox;
    EXPECT_EQ(TInstanceWindow::Find(kClass), nullptr);
    {
        TInstanceServer server(kClass);
        ASSERT_TRUE(server.Listening());
    }
    // The server's scope has ended, so the name must lead nowhere again.
    EXPECT_EQ(TInstanceWindow::Find(kClass), nullptr);
}

TEST(InstanceChannel, SocketLeftByACrashedInstanceIsTakenOver) {
    test::TInstanceSandbox sandbox;
    const std::string path = InstanceSocketPath(kClass);
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    // Binding creates the socket file and closing does not remove it, which is what a crashed
    // instance leaves: a path that is taken with nobody listening. A plain bind to it would fail
    // as already in use.
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    close(stale);

    TInstanceServer server(kClass);
    EXPECT_TRUE(server.Listening());
    TReceived received;
    server.OnMessage = [&](const TInstanceMessage& m) { return received.Hear(m); };
    RunSender([] { return TInstanceWindow::Find(kClass)->PostMessage(WM_QUITINSTANCE, 0, 1); });
    PumpFor(200);
    ASSERT_EQ(received.Messages.size(), 1u);
    EXPECT_EQ(received.Messages[0].Msg, WM_QUITINSTANCE);
}

TEST(InstanceChannel, PeerOfAnotherUserIsDroppedUnheard) {
    test::TInstanceSandbox sandbox;
    TInstanceServer server(kClass);
    // Moves the accepted user away from the test's own, so the test's process plays the stranger
    // and no second account is needed.
    server.SetAcceptedUid(geteuid() + 1);
    TReceived received;
    server.OnMessage = [&](const TInstanceMessage& m) { return received.Hear(m); };

    const auto result = RunSender([] {
        auto window = TInstanceWindow::Find(kClass);
        window->PostMessage(WM_QUITINSTANCE, 0, 1);
        return window->SendCopyData(0, 0, Bytes(std::string("x") + '\0'));
    });
    PumpFor(200);

    // No value at all, as opposed to an answer of 0, shows that the copy data was never answered.
    EXPECT_EQ(result, std::nullopt);
    EXPECT_TRUE(received.Messages.empty());
}

TEST(InstanceChannel, PeerUidIsTheConnectedProcessUser) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // For a socket pair the peer is the process that made it, so the user must be the test's own.
    // A bad handle gives no user rather than a default one.
    EXPECT_EQ(PeerUid(pair[0]), std::optional<uid_t>(geteuid()));
    close(pair[0]);
    close(pair[1]);
    EXPECT_EQ(PeerUid(-1), std::nullopt);
}

TEST(InstanceChannel, MalformedStreamEndsTheConnectionWithoutAMessage) {
    test::TInstanceSandbox sandbox;
    TInstanceServer server(kClass);
    TReceived received;
    server.OnMessage = [&](const TInstanceMessage& m) { return received.Hear(m); };

    TInstanceMessage oversized;
    oversized.Msg = WM_COPYDATA;
    // One byte over the limit, the smallest size that must be refused.
    oversized.Data.resize(MaxCopyDataBytes + 1);
    const auto bytes = EncodeInstanceMessage(oversized);
    RunSender([&] {
        const std::string path = InstanceSocketPath(kClass);
        const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Only the header goes out, so the server has to refuse the message without waiting for
        // its data. MSG_NOSIGNAL keeps a connection closed early from ending the test process with
        // SIGPIPE.
        send(handle, bytes.data(), InstanceHeaderBytes, MSG_NOSIGNAL);
        char reply;
        // Blocks until the server acts, so the sender finishes only once its connection has been
        // ended.
        const auto got = recv(handle, &reply, 1, 0); // the server closes: end of stream
        close(handle);
        return got;
    });
    PumpFor(100);
    EXPECT_TRUE(received.Messages.empty());
}

TEST(InstanceWire, DecodesOnlyWholeValidMessages) {
    TInstanceMessage message;
    message.Msg = WM_COPYDATA;
    // A negative value shows that the sign survives the coding.
    message.WParam = -3;
    message.LParam = 1;
    message.Sent = true;
    message.DwData = 9;
    message.Data = Bytes("abc");
    const auto bytes = EncodeInstanceMessage(message);

    auto whole = DecodeInstanceMessage(bytes);
    ASSERT_EQ(whole.State, TDecodeState::Complete);
    // Used is the number of bytes the message took, here the whole buffer.
    EXPECT_EQ(whole.Used, bytes.size());
    EXPECT_EQ(whole.Message.WParam, -3);
    EXPECT_EQ(whole.Message.DwData, 9u);
    EXPECT_EQ(whole.Message.Data, Bytes("abc"));
    // One byte short, or just three bytes in all, means wait for more and not an error; a reader
    // of a stream depends on that difference.
    EXPECT_EQ(DecodeInstanceMessage(std::span(bytes).first(bytes.size() - 1)).State,
              TDecodeState::Incomplete);
    EXPECT_EQ(DecodeInstanceMessage(std::span(bytes).first(3)).State, TDecodeState::Incomplete);

    auto badKind = bytes;
    // A first byte of 2 is refused outright even though the message is otherwise whole.
    badKind[0] = 2;
    EXPECT_EQ(DecodeInstanceMessage(badKind).State, TDecodeState::Invalid);
    EXPECT_EQ(DecodeInstanceResult(EncodeInstanceResult(-2)), -2);
}

} // namespace
} // namespace qelm
