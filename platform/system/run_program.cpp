/*
 * Starts child processes with posix_spawnp and waits for them so that the system can drop their
 * entries. Spawn prepares the arguments and attributes. RunProgram then waits in place or leaves
 * the wait to a detached thread, while RunProgramWithin polls up to a deadline and then kills the
 * process group. A process id of 0 stands for a failed start.
 */
#include "platform/system/run_program.h"

#include <cerrno>
#include <chrono>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace qelm {

namespace {

// Reaps a process that nobody waits for, so that it leaves no zombie behind.
void ReapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt waitpid before the child has ended; only then is the call
        // repeated.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void WaitFor(pid_t pid, const std::function<void()>& whileWaiting) {
    int status = 0;
    if (!whileWaiting) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return;
    }
    for (;;) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        // A result of 0 means the child still runs. An error other than EINTR ends the wait, as
        // there is then no child to wait for.
        if (result == pid || (result < 0 && errno != EINTR))
            return;
        whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

namespace {

// The new process, in a process group of its own; 0 when it could not be started.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    if (program.empty())
        return 0;
    std::vector<char*> argv;
    // The array points into `program` and `arguments`, so both must stay unchanged until the spawn
    // call has returned.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    // The child would otherwise inherit the signals blocked in the calling thread; the empty mask
    // starts it with none blocked.
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    // Group 0 makes the child's own id its group id, which the kill in RunProgramWithin relies on.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return result == 0 ? pid : 0;
}

} // namespace

bool RunProgram(const std::string& program, const std::vector<std::string>& arguments, bool wait,
                const std::function<void()>& whileWaiting) {
    const pid_t pid = Spawn(program, arguments);
    if (pid == 0)
        return false;
    if (wait)
        WaitFor(pid, whileWaiting);
    else
        ReapLater(pid);
    return true;
}

int RunProgramWithin(const std::string& program, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds limit) {
    const pid_t pid = Spawn(program, arguments);
    if (pid == 0)
        return -1;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (result < 0 && errno != EINTR)
            return -1;
        // The child is checked before the clock, so even a limit of 0 looks at it once.
        if (std::chrono::steady_clock::now() >= end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The negative id addresses the whole group, so helpers the program started and left in it end
    // too. The wait after it reaps only the program itself.
    kill(-pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

} // namespace qelm
