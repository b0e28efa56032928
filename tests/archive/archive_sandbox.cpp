#include "tests/archive/archive_sandbox.h"

#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/profiles_list.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "startup/settings.h"

namespace qelm::test {

TArchiveSandbox::TArchiveSandbox(const std::filesystem::path& root) : FRoot(root), FSettings(root) {
    Settings = std::make_unique<TZeqAppSettings>();
    Settings->DataFolder1 = First().string() + "/";
    Settings->DataFolder2 = Second().string() + "/";
    Settings->DoubleSave = false;
}

TArchiveSandbox::~TArchiveSandbox() {
    FreeTables();
    Settings.reset();
}

void TArchiveSandbox::CreateTables() {
    CompanyTable = std::make_unique<TCompanyTable>();
    JubelTable = std::make_unique<TJubelTable>();
    TerminTable = std::make_unique<TTerminTable>();
    DriversTable = std::make_unique<TDriversTable>();
    VehiclesTable = std::make_unique<TVehiclesTable>();
    ProfilesList = std::make_unique<TProfilesList>();
}

void TArchiveSandbox::FreeTables() {
    DriversTable.reset();
    VehiclesTable.reset();
    TerminTable.reset();
    JubelTable.reset();
    CompanyTable.reset();
    ProfilesList.reset();
}

} // namespace qelm::test
