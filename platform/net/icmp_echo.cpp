/*
 * Resolves a host name to dotted IPv4 text and tests an address by running the system's ping
 * program. IcmpEcho checks the address, builds the argument vector and passes it to RunQuietly,
 * where the child's exit status becomes the answer. The two public functions share no state.
 */
#include "platform/net/icmp_echo.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qelm {
namespace {

const char* PingProgram() {
    for (const char* path : {"/usr/bin/ping", "/bin/ping"})
        if (access(path, X_OK) == 0)
            return path;
    return nullptr;
}

bool RunQuietly(const char* program, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so that copy must stay alive and unchanged
    // until the spawn has returned.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int started = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait with EINTR; waiting again collects the exit status and
    // leaves no zombie.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    // A child ended by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string ResolveIPv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_RAW;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    auto* address = reinterpret_cast<sockaddr_in*>(found->ai_addr);
    inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

// The time-out is rounded up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, and 0 ms is
// raised to 1. Since inet_pton takes dotted numbers only, neither a host name nor an option
// reaches ping.
bool IcmpEcho(const std::string& ipv4Address, int timeoutMs) {
    in_addr parsed{};
    const char* program = PingProgram();
    if (!program || inet_pton(AF_INET, ipv4Address.c_str(), &parsed) != 1)
        return false;
    // ping waits in whole seconds at the least; -w bounds its whole run.
    std::string seconds = std::to_string(std::max(1, (timeoutMs + 999) / 1000));
    return RunQuietly(program,
                      {"ping", "-n", "-q", "-c", "1", "-s", "32", "-W", seconds, "-w", seconds, ipv4Address});
}

} // namespace qelm
