#pragma once
// The program's main routine: one instance per user, a second start's file handed to the
// instance that runs, the program-wide objects created in their order and freed in reverse.

#include <functional>
#include <string>

namespace qelm {

inline constexpr const char* InstanceMutexName = "Brevanta_293n4c1054303";

// The first argument followed by one zero character; empty without an argument.
extern std::string StartFileName;
// The folder of the program file, ending in "/".
extern std::string ProgramFolder;
// True in a remote desktop session (an xrdp or ssh session here).
extern bool IsRemoteSession;

// True once HaltProgram ran: the program is ending.
extern bool ProgramHalted;
// Ends the program from anywhere: every event loop is left, and the entry then frees its objects
// without the main window's closing and saving. Tests put their own in.
extern std::function<void()> HaltProgram;

// Shows an error that no handler caught, by its text, on its way to ending the program: the
// program then ends with exit code 1, without the main window's closing and saving, so that
// nothing half done is saved. The program puts its message box in.
extern std::function<void(const std::string& error)> ShowUnhandledError;

// Shows why the program cannot start, by its text, before it ends with exit code 1. The program
// puts its message box in.
extern std::function<void(const std::string& text)> ShowStartFailure;

// The folder of a program file, with exactly one final "/".
std::string ProgramFolderOf(const std::string& programFile);

// Runs the start. runMainWindow creates the main window, runs its StartUp and the message loop;
// it is called once the application, the language object and the settings exist.
int ProgramEntry(int argc, char** argv, const std::string& mainWindowClass,
                 const std::function<void()>& runMainWindow);

} // namespace qelm
