// A stand-in for the terminal library: it serves the files of the folder named by the environment
// variable QELM_VANTOR_SERVER, in name order. A file whose name begins with "sticky" is never
// deleted, as a server that fails to give a file up. QELM_VANTOR_TIME is the server's answer for
// its date and time.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path ServerFolder() {
    const char* folder = std::getenv("QELM_VANTOR_SERVER");
    return folder ? folder : "";
}

std::vector<std::string> Waiting() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ServerFolder(), error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void setServerNameAndPort(const char*, std::int32_t) {}

__attribute__((visibility("default"))) int getServerDateTime(char* buffer) {
    const char* answer = std::getenv("QELM_VANTOR_TIME");
    if (!answer)
        return 1;
    std::strncpy(buffer, answer, 63);
    return 0x100; // only the low byte counts
}

__attribute__((visibility("default"))) int getTovanuFileNameSize(char* name, std::uint16_t* size) {
    const std::vector<std::string> names = Waiting();
    if (names.empty())
        return 1;
    std::strncpy(name, names.front().c_str(), 255);
    *size = static_cast<std::uint16_t>(fs::file_size(ServerFolder() / names.front()));
    return 0;
}

__attribute__((visibility("default"))) int downloadSaveTovanuFile(const char* folder, const char* name,
                                                                  std::uint16_t* size) {
    std::error_code error;
    fs::copy_file(ServerFolder() / name, fs::path(folder) / name, error);
    if (error)
        return 2;
    *size = static_cast<std::uint16_t>(fs::file_size(fs::path(folder) / name));
    return 0;
}

__attribute__((visibility("default"))) int serverDeleteTovanuFile(const char* name) {
    if (std::string(name).rfind("sticky", 0) == 0)
        return 1;
    std::error_code error;
    fs::remove(ServerFolder() / name, error);
    return error ? 1 : 0;
}
}
