#pragma once
// Points the instance folder at a fresh temporary folder for the time of a test.

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace qelm::test {

class TInstanceSandbox {
public:
    TInstanceSandbox() : FOldRuntime(Env("XDG_RUNTIME_DIR")), FOldTmp(Env("TMPDIR")) {
        setenv("XDG_RUNTIME_DIR", FDir.Path().c_str(), 1);
    }
    ~TInstanceSandbox() {
        Restore("XDG_RUNTIME_DIR", FOldRuntime);
        Restore("TMPDIR", FOldTmp);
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
};

} // namespace qelm::test
