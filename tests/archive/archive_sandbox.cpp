/*
 * Replaces the program's global settings and tables with fresh ones for the life of one object.
 * The constructor makes the settings, CreateTables fills the table globals, and the destructor
 * clears both. As these are globals, two sandboxes must not live at the same time.
 */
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
    // The closing slash lets a file name be appended directly.
    Settings->DataFolder1 = First().string() + "/";
    Settings->DataFolder2 = Second().string() + "/";
    Settings->DoubleSave = false;
}

TArchiveSandbox::~TArchiveSandbox() {
    // Tables go before the settings, so no table outlives the settings it was created under.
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

TCompanyData& TArchiveSandbox::AddCompleteBranch(const std::string& id, const std::string& name) {
    auto branch = std::make_unique<TCompanyData>(id);
    branch->Name = name;
    branch->Street = "Hafenweg 12";
    branch->PostCode = "20457";
    branch->City = "Hamburg";
    branch->Country = "D";
    branch->Phone = "+49 40 1";
    branch->Fax = "+49 40 2";
    branch->Email = "a@b.example";
    branch->ContactPerson = "Petra Lang";
    branch->ContactPosition = "Disposition";
    // Taken before the move: the object keeps its address when ownership passes on, so the
    // reference holds while the table keeps the branch.
    TCompanyData& added = *branch;
    CompanyTable->Add(std::move(branch));
    return added;
}

} // namespace qelm::test
