#include "tests/archive/archive_folder.h"

#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "startup/settings.h"
#include "tests/support/config_folders.h"

#include <fstream>
#include <iterator>

namespace qelm::test {

namespace {

void FreeTables() {
    DriversTable.reset();
    VehiclesTable.reset();
    TerminTable.reset();
    JubelTable.reset();
    CompanyTable.reset();
    ProfilesList.reset();
}

void CreateTables() {
    CompanyTable = std::make_unique<TCompanyTable>();
    JubelTable = std::make_unique<TJubelTable>();
    TerminTable = std::make_unique<TTerminTable>();
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    ProfilesList = std::make_unique<TProfilesList>();
}

} // namespace

void TArchiveFolder::SetUp() {
    PointConfigAt(FRoot.Path());
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = First().string() + "/";
    Settings->DataFolder2 = Second().string() + "/";
    Settings->DoubleSave = false;
    CreateTables();
}

void TArchiveFolder::TearDown() {
    FreeTables();
    Settings.reset();
    ReleaseConfig();
}

void TArchiveFolder::Restart() {
    FreeTables();
    CreateTables();
}

void TArchiveFolder::WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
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

} // namespace qelm::test
