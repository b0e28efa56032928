#include "startup/entry/program_entry.h"

#include "platform/instance/instance_message.h"
#include "platform/instance/instance_mutex.h"
#include "platform/instance/instance_window.h"
#include "platform/rtl/strings.h"
#include "platform/system/build_info.h"
#include "platform/ui/app_fonts.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "startup/start_language.h"
#include "startup/versions.h"

#include <QApplication>
#include <cstdlib>
#include <exception>

namespace qelm {

std::string StartFileName;
std::string ProgramFolder;
bool IsRemoteSession = false;
bool ProgramHalted = false;
std::function<void()> HaltProgram = [] {
    ProgramHalted = true;
    QCoreApplication::exit(0);
};
std::function<void(const std::string& error)> ShowUnhandledError;
std::function<void(const std::string& text)> ShowStartFailure;

namespace {

// "The program could not take the lock that keeps it to one running instance ..."
constexpr int NoInstanceLockText = 3810;

bool EndedByError = false;

// Told once: events that throw while the box is up only end the program.
void EndByError(const std::string& error) {
    if (!EndedByError) {
        EndedByError = true;
        if (ShowUnhandledError)
            ShowUnhandledError(error);
    }
    QCoreApplication::exit(1);
}

void EndByCurrentError() {
    try {
        throw;
    } catch (const std::exception& error) {
        EndByError(error.what());
    } catch (...) {
        EndByError("unknown exception");
    }
}

// An error escaping an event handler ends the message loop, named in a box; the entry's end
// steps still run.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            EndByCurrentError();
            return false;
        }
    }
};

bool RunsInRemoteSession() {
    return std::getenv("XRDP_SESSION") || std::getenv("SSH_CONNECTION");
}

// Steps of a second start: hands the file over before the show message, so that the file is
// queued before the window comes forward.
void HandOverToRunningInstance(const std::string& mainWindowClass) {
    const auto window = TInstanceWindow::Find(mainWindowClass);
    if (!window)
        return;
    if (!StartFileName.empty()) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(StartFileName.data());
        window->SendCopyData(0, 0, std::span(bytes, StartFileName.size()));
    }
    window->PostMessage(WM_SHOWINSTANCE, 0, 1);
}

void ReadProgramVersion() {
    const std::string programFile = RunningProgramFile();
    ProgramVersion = FileVersionText(programFile, "3.0.0");
    const TFileVersion numbers = FileVersionNumbers(programFile);
    ProgramVersionMajor = numbers.Major;
    ProgramVersionMinor = numbers.Minor;
    ProgramVersionRelease = numbers.Release;
    ProgramVersionBuild = numbers.Build;
}

void FreeProgramObjects() {
    Settings.reset();
    Languages.reset();
}

void CreateLanguages() {
    ProgramFolder = ProgramFolderOf(RunningProgramFile());
    Languages = std::make_unique<TLibLanguages>(ProgramFolder, UserDefaultLangID());
    InitLanguage();
}

// Without the lock a second instance could change the archive beside this one: told, never run.
int RefuseUnguardedStart(int argc, char** argv) {
    SetUpApplicationFonts();
    TApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Qelm 3");
    CreateLanguages();
    if (ShowStartFailure)
        ShowStartFailure(LangText(NoInstanceLockText));
    Languages.reset();
    return 1;
}

void RunApplication(int argc, char** argv, const std::function<void()>& runMainWindow) {
    SetUpApplicationFonts();
    TApplication application(argc, argv);
    QApplication::setApplicationDisplayName("Qelm 3");
    IsRemoteSession = RunsInRemoteSession();
    CreateLanguages();
    Settings = std::make_unique<TZeqAppSettings>();
    try {
        ReadProgramVersion();
        try {
            runMainWindow();
        } catch (...) {
            // StartUp or the message loop failed: end as if the loop had ended.
            EndByCurrentError();
        }
    } catch (...) {
        FreeProgramObjects();
        throw;
    }
    FreeProgramObjects();
}

} // namespace

std::string ProgramFolderOf(const std::string& programFile) {
    return IncludeTrailingPathDelimiter(ExtractFilePath(programFile));
}

int ProgramEntry(int argc, char** argv, const std::string& mainWindowClass,
                 const std::function<void()>& runMainWindow) {
    StartFileName.clear();
    if (argc > 1) {
        if (LowerCase(argv[1]) == "uninstall") {
            if (const auto window = TInstanceWindow::Find(mainWindowClass))
                window->PostMessage(WM_QUITINSTANCE, 0, 1);
            return 0;
        }
        StartFileName = std::string(argv[1]) + '\0';
    }
    TInstanceMutex mutex(InstanceMutexName);
    if (mutex.AlreadyExists()) {
        HandOverToRunningInstance(mainWindowClass);
        return 0;
    }
    EndedByError = false;
    try {
        if (!mutex.Held())
            return RefuseUnguardedStart(argc, argv);
        RunApplication(argc, argv, runMainWindow);
    } catch (...) {
        // The mutex is released on the way out.
        return 1;
    }
    return EndedByError ? 1 : 0;
}

} // namespace qelm
