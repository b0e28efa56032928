#pragma once

// Child processes, started without a shell and never left as zombies.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

// Starts the program with its arguments, never through a shell, as a new process group; a
// program without "/" is looked up on PATH. With `wait` it waits for the end, calling
// `whileWaiting` every few milliseconds when given (the user interface pumps its messages there).
// True when the process could be started.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments, bool wait,
                const std::function<void()>& whileWaiting = {});

// Starts the program as above and waits at most `limit` for its end; a program still running then
// is killed with its process group. Its exit status; -1 when it could not be started, was killed
// or ended by a signal.
int RunProgramWithin(const std::string& program, const std::vector<std::string>& arguments,
                     std::chrono::milliseconds limit);

} // namespace qelm
