#pragma once
// Two archive-shaped trees and a progress window that records what a run shows.
#include "dialogs/sync_run.h"
#include "tests/support/temp_dir.h"
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qelm::test {

class TRecordingRunView : public TSyncRunView {
public:
    void SetLabel1(const std::string& text) override { Labels.push_back(text); }
    void SetLabel2(const std::string& text) override;
    void SetProgress(int maximum, int position) override { Maximum = maximum, Position = position; }
    void Advance() override;
    bool CancelRequested() const override { return Cancelled; }
    void ShowError(const std::string& text) override { Errors.push_back(text); }
    void ShowInfo(const std::string& text) override { Infos.push_back(text); }

    std::vector<std::string> Labels, Errors, Infos;
    int Maximum = 0, Position = 0, Advances = 0;
    // Set once this many steps went by; -1 never.
    int CancelAfter = -1;
    // Set when this label shows.
    std::string CancelAtLabel;
    bool Cancelled = false;
};

// Files by path below a folder, with their bytes; "cache" and other names as they are.
using TTree = std::map<std::string, std::string>;

// Writes the file with its modification time in seconds since 1970.
void WriteFileAt(const std::filesystem::path& file, const std::string& bytes, std::int64_t seconds);
std::int64_t FileSeconds(const std::filesystem::path& file);
// Every file below the folder, by path relative to it.
TTree ReadTree(const std::filesystem::path& folder);

// An archive's C_Files, M_Files and Data below a temporary folder.
struct TSyncSides {
    TTempDir Dir;
    std::filesystem::path Local() const { return Dir / "local"; }
    std::filesystem::path Target() const { return Dir / "target"; }
    TSyncFolders Archive() const;
};

} // namespace qelm::test
