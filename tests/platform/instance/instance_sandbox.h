#pragma once
// Points the instance folder at a fresh temporary folder for the time of a test.

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm::test {

class TInstanceSandbox {
public:
    TInstanceSandbox()
        : FOldRuntime(Env("XDG_RUNTIME_DIR")), FOldTmp(Env("TMPDIR")), FOldCache(Env("XDG_CACHE_HOME")) {
        setenv("XDG_RUNTIME_DIR", FDir.Path().c_str(), 1);
        setenv("XDG_CACHE_HOME", (FDir.Path() / "cache").c_str(), 1);
    }
    ~TInstanceSandbox() {
        Restore("XDG_RUNTIME_DIR", FOldRuntime);
        Restore("TMPDIR", FOldTmp);
        Restore("XDG_CACHE_HOME", FOldCache);
    }
    const std::filesystem::path& Path() const { return FDir.Path(); }

private:
    static std::optional<std::string> Env(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    TTempDir FDir;
    std::optional<std::string> FOldRuntime;
    std::optional<std::string> FOldTmp;
    std::optional<std::string> FOldCache;
};

// "qelm-<uid>" and the 64 names after it in a temporary folder, made by another user first (root
// only); false when they could not be made.
inline bool TakeInstanceTempNamesForAnotherUser(const std::filesystem::path& tmp) {
    std::filesystem::create_directories(tmp);
    const std::string base = (tmp / ("qelm-" + std::to_string(geteuid()))).string();
    for (int number = 0; number <= 64; ++number) {
        const std::string folder = number == 0 ? base : base + "." + std::to_string(number);
        if (mkdir(folder.c_str(), 0700) != 0 || chown(folder.c_str(), 65534, 65534) != 0)
            return false;
    }
    return true;
}

} // namespace qelm::test
