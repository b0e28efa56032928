#pragma once

// A data folder tree in a temporary folder with the settings pointing at it, and the archive's
// tables created as the data provider creates them.

#include "tests/archive/archive_sandbox.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qelm::test {

class TArchiveFolder : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path First() const { return FSandbox->First(); }
    std::filesystem::path Second() const { return FSandbox->Second(); }
    std::filesystem::path DriversFolder() const { return First() / "Data/drv"; }
    std::filesystem::path VehiclesFolder() const { return First() / "Data/veh"; }
    std::filesystem::path ImagesFolder() const { return First() / "Data/images"; }

    static void WriteText(const std::filesystem::path& file, const std::string& text);
    static std::string ReadText(const std::filesystem::path& file);
    // The lines joined by CR LF, each line ended by it.
    static std::string CrLf(const std::vector<std::string>& lines);
    // A driver or vehicle file of the lines, closed by the save stamp as every save writes it.
    static std::string RecordText(std::vector<std::string> lines);
    // Frees and recreates the tables, as a new start of the program does.
    void Restart();

    TTempDir FRoot;

private:
    std::optional<TArchiveSandbox> FSandbox;
};

} // namespace qelm::test
