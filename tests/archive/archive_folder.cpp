/*
 * Sets up the data folders and tables for each archive test and offers helpers for the files in
 * them.
 */
#include "tests/archive/archive_folder.h"

#include <fstream>
#include <iterator>

namespace qelm::test {

void TArchiveFolder::SetUp() {
    // The sandbox comes first: it creates the settings that name the data folders.
    FSandbox.emplace(FRoot.Path());
    TArchiveSandbox::CreateTables();
}

void TArchiveFolder::TearDown() {
    // The sandbox's destructor frees the tables too.
    FSandbox.reset();
}

void TArchiveFolder::Restart() {
    // Files and settings stay, so the new tables meet what the old ones saved.
    TArchiveSandbox::FreeTables();
    TArchiveSandbox::CreateTables();
}

void TArchiveFolder::WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps CR LF unchanged on each platform.
    std::ofstream(file, std::ios::binary) << text;
}

std::string TArchiveFolder::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TArchiveFolder::CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string TArchiveFolder::RecordText(std::vector<std::string> lines) {
    lines.insert(lines.end(), {"svd:45000", "svt:3600", "svu:tester"});
    return CrLf(lines);
}

} // namespace qelm::test
