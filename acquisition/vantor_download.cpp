/*
 * Fetches files from a server through a shared library loaded at run time, and removes each from
 * the server once it is stored. TVantorManager wraps the library: LoadLibrary must come first, and
 * until it succeeds the other calls return a not-loaded code without touching the function
 * pointers. The thread class runs the whole transfer in the background with its own manager and
 * finally posts the number of files fetched.
 */
#include "acquisition/vantor_download.h"

#include "acquisition/outside_names.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/system/build_info.h"
#include "startup/file_tools.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <sstream>
#include <vector>

namespace qelm {

namespace fs = std::filesystem;

namespace {

constexpr int kNotLoaded = -1;
constexpr int kNotLoadedTime = 255;
constexpr std::size_t kDateTimeBuffer = 64;
constexpr std::size_t kNameBuffer = 256;

int LowByte(int result) {
    // Keeps results within 0 to 255, so the library's own -1 arrives as 255 and cannot be mistaken
    // for kNotLoaded.
    return result & 0xFF;
}

template <class TFunction> bool Bind(void* handle, const char* name, TFunction& function) {
    function = reinterpret_cast<TFunction>(dlsym(handle, name));
    return function != nullptr;
}

// "year,month,day,hour,minute,second"; 0 for anything else or an invalid date or time.
double ParseServerDateTime(const std::string& text) {
    std::vector<int> numbers;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        // The default of -1 makes a part that is not a number fail the same test as a negative
        // one.
        const int value = StrToIntDef(Trim(part), -1);
        if (value < 0)
            return 0;
        numbers.push_back(value);
    }
    double date = 0, time = 0;
    if (numbers.size() != 6 || !TryEncodeDate(numbers[0], numbers[1], numbers[2], date) ||
        !TryEncodeTime(numbers[3], numbers[4], numbers[5], 0, time))
        return 0;
    return date + time;
}

} // namespace

std::string VantorLibraryFile() {
    return ExtractFilePath(RunningProgramFile()) + "ZeqVantor.so";
}

TVantorManager::TVantorManager(const std::string& serverName, int port, const std::string& libraryFile)
    : FServerName(serverName), FPort(port), FLibraryFile(libraryFile) {}

TVantorManager::~TVantorManager() {
    Unload();
}

void TVantorManager::LoadLibrary() {
    // Requires an absolute path, because dlopen would search the system's library folders for a
    // bare name. An existing handle makes a repeated call do nothing.
    if (FHandle || FLibraryFile.empty() || FLibraryFile.front() != '/')
        return;
    FHandle = dlopen(FLibraryFile.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!FHandle)
        return;
    // Binding stops at the first missing function. FLoaded then stays false, while the handle
    // remains open until Unload.
    FLoaded = Bind(FHandle, "setServerNameAndPort", FSetServer) && Bind(FHandle, "getServerDateTime", FGetDateTime) &&
              Bind(FHandle, "getTovanuFileNameSize", FNextFile) && Bind(FHandle, "downloadSaveTovanuFile", FDownload) &&
              Bind(FHandle, "serverDeleteTovanuFile", FDelete);
    if (FLoaded)
        SetServer();
}

void TVantorManager::Unload() {
    if (FHandle)
        dlclose(FHandle);
    FHandle = nullptr;
    // The function pointers keep their old values after dlclose; this flag is what stops the
    // methods from calling them.
    FLoaded = false;
}

void TVantorManager::SetServer() {
    FSetServer(FServerName.c_str(), FPort);
}

int TVantorManager::GetServerDateTime(double& dateTime) {
    dateTime = 0;
    if (!FLoaded)
        return kNotLoadedTime;
    char buffer[kDateTimeBuffer] = {};
    const int result = LowByte(FGetDateTime(buffer));
    // Ends the text even if the library filled all 64 bytes.
    buffer[kDateTimeBuffer - 1] = 0;
    if (result == 0)
        dateTime = ParseServerDateTime(buffer);
    return result;
}

bool TVantorManager::TestConnection() {
    double dateTime = 0;
    // A zero time means that the reply could not be parsed, which counts as no connection even
    // with result 0.
    return FLoaded && GetServerDateTime(dateTime) == 0 && dateTime != 0;
}

int TVantorManager::NextFileName(std::string& name, int& size) {
    if (!FLoaded)
        return kNotLoaded;
    char buffer[kNameBuffer + 1] = {};
    std::uint16_t cell = 0;
    const int result = LowByte(FNextFile(buffer, &cell));
    // `name` and `size` change only on result 0, so callers must test the result first.
    if (result == 0) {
        name.assign(buffer, strnlen(buffer, kNameBuffer));
        size = cell;
    }
    return result;
}

int TVantorManager::DownloadFile(const std::string& folder, const std::string& name, int& size) {
    if (!FLoaded)
        return kNotLoaded;
    std::uint16_t cell = 0;
    const int result = LowByte(FDownload(folder.c_str(), name.c_str(), &cell));
    if (result == 0)
        size = cell;
    return result;
}

int TVantorManager::DeleteServerFile(const std::string& name) {
    if (!FLoaded)
        return kNotLoaded;
    return LowByte(FDelete(name.c_str()));
}

TDownloadVantorFilesThread::TDownloadVantorFilesThread(TPostMessageProc post, const std::string& targetFolder,
                                                       int port, const std::string& serverName,
                                                       const std::string& libraryFile) {
    // Captures copies, so the thread does not depend on the caller's strings staying alive.
    FThread = std::jthread([=] {
        int count = 0;
        std::error_code error;
        if (fs::is_directory(targetFolder, error)) {
            TVantorManager manager(serverName, port, libraryFile);
            manager.LoadLibrary();
            try {
                std::string previous;
                for (;;) {
                    std::string name;
                    int size = 0;
                    // A file that could not be deleted may be offered again. If A comes, is stored
                    // and comes once more, the loop ends with a count of 1 instead of fetching A
                    // forever. An empty first name also equals `previous` and ends it.
                    if (manager.NextFileName(name, size) != 0 || name == previous)
                        break;
                    // The server names the file; only a plain name may become a path here.
                    const std::string target = PathInFolder(targetFolder, name);
                    if (target.empty())
                        break;
                    // Clears an older copy of that name; the error code overload keeps a failure
                    // from throwing.
                    fs::remove(target, error);
                    if (manager.DownloadFile(IncludeTrailingPathDelimiter(targetFolder), name, size) != 0)
                        break;
                    // Deletes only after a successful download, so a failed transfer leaves the
                    // file on the server. The result is not needed, as the comparison with
                    // `previous` covers a failed deletion.
                    manager.DeleteServerFile(name);
                    ++count;
                    previous = name;
                }
            } catch (...) {
                // Whatever failed, the files fetched so far are reported.
            }
        }
        // Posted even when the folder is missing, then with 0. The manager has already gone out of
        // scope here, so its library is closed before the message goes out.
        post(WM_REMOTEDOWNLOADDONE, 0, count);
    });
}

} // namespace qelm
