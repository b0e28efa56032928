/*
 * Writes and reads whole files for the tests and gives them a fixture with its own settings and
 * temporary root. SetUp replaces the shared Settings object before each test body and TearDown
 * drops it, so no test sees the settings of another. FRoot belongs to the fixture object, so it is
 * still there while TearDown runs.
 */
#pragma once

// Small folder trees for the drive, folder-watch and device tests, and a settings object whose
// archive folders lie in a temporary folder.

#include "startup/settings.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace qelm::test {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read straight after the call.
    std::ofstream(file, std::ios::binary) << text;
}

// A missing file gives an empty string, just as an empty file does; use Exists where the
// difference matters.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::filesystem::path& path) {
    return std::filesystem::exists(path);
}

class TArchiveSandbox : public testing::Test {
protected:
    void SetUp() override {
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot / "data1").string() + "/";
        Settings->DataFolder2 = (FRoot / "data2").string() + "/";
        Settings->MessageFolder = (FRoot / "messages").string() + "/";
        std::filesystem::create_directories(Settings->CFilesPath());
        std::filesystem::create_directories(Settings->MFilesPath());
    }
    void TearDown() override { Settings.reset(); }

    std::filesystem::path Path(const std::string& relative) const { return FRoot / relative; }
    // Ends in a slash, so that callers can append a name directly, as in Folder("copy") +
    // "source"; Path leaves it out.
    std::string Folder(const std::string& relative) const { return (FRoot / relative).string() + "/"; }

    TTempDir FRoot;
};

} // namespace qelm::test
