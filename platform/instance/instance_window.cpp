/*
 * Reaches an already running instance through a Unix stream socket and passes it messages. Find
 * connects and hands the descriptor to a new object, which owns it until destruction. PostMessage
 * and SendCopyData both encode a message and push it through WriteAll; only SendCopyData then
 * waits in ReadAll for the reply. Failures come back as nullptr, false or nullopt.
 */
#include "platform/instance/instance_window.h"

#include "platform/instance/instance_folder.h"
#include "platform/instance/instance_wire.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qelm {

TInstanceWindow::~TInstanceWindow() {
    if (FHandle >= 0)
        close(FHandle);
}

std::unique_ptr<TInstanceWindow> TInstanceWindow::Find(const std::string& className) {
    const std::string path = InstanceSocketPath(className);
    sockaddr_un address{};
    // The path must leave room for its terminating zero: with a 108-byte sun_path, 107 characters
    // still fit.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return nullptr;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int handle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return nullptr;
    if (connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(handle);
        return nullptr;
    }
    return std::unique_ptr<TInstanceWindow>(new TInstanceWindow(handle));
}

bool TInstanceWindow::PostMessage(unsigned msg, std::intptr_t wParam, std::intptr_t lParam) {
    TInstanceMessage message;
    message.Msg = msg;
    message.WParam = wParam;
    message.LParam = lParam;
    return WriteAll(EncodeInstanceMessage(message));
}

std::optional<std::intptr_t> TInstanceWindow::SendCopyData(std::intptr_t wParam, std::uintptr_t dwData,
                                                           std::span<const std::uint8_t> data) {
    // Refused before anything is sent, since DecodeInstanceMessage judges a longer length Invalid.
    if (data.size() > MaxCopyDataBytes)
        return std::nullopt;
    TInstanceMessage message;
    message.Msg = WM_COPYDATA;
    message.WParam = wParam;
    message.Sent = true;
    message.DwData = dwData;
    message.Data.assign(data.begin(), data.end());
    std::uint8_t result[InstanceResultBytes];
    if (!WriteAll(EncodeInstanceMessage(message)) || !ReadAll(result, SendTimeoutMs))
        return std::nullopt;
    return static_cast<std::intptr_t>(DecodeInstanceResult(result));
}

bool TInstanceWindow::WriteAll(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error return; without it SIGPIPE would by
        // default end the process.
        const ssize_t written = send(FHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // send may take only part: of 33 bytes with 20 taken, the next round offers the last 13.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool TInstanceWindow::ReadAll(std::span<std::uint8_t> bytes, int timeoutMs) {
    // One deadline covers all pieces: if 3 of 8 bytes arrive after 4 s, the other 5 have about 6 s
    // left of 10.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!bytes.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{FHandle, POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            return false;
        const ssize_t got = recv(FHandle, bytes.data(), bytes.size(), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace qelm
