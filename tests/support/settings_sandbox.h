#pragma once

#include <filesystem>

namespace qelm::test {

// Points both registry scopes, the home folder, the user's configuration and data locations and
// the runtime folder of the instance lock into a folder, so that nothing run meanwhile reads or
// writes the real settings or meets a running program.
class TSettingsSandbox {
public:
    explicit TSettingsSandbox(const std::filesystem::path& root);
    ~TSettingsSandbox();
    TSettingsSandbox(const TSettingsSandbox&) = delete;
    TSettingsSandbox& operator=(const TSettingsSandbox&) = delete;
};

} // namespace qelm::test
