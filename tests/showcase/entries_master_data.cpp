// The branch editor and the driver picker.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "masterdata/assign_picker_form.h"
#include "masterdata/edit_company_form.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderBranchEditor() {
    TDemoArchive archive;
    TCompanyData& branch = TDemoArchive::Branch(TDemoArchive::MainBranch);
    TEditCompanyForm form;
    return GrabModal([&] { form.Execute(nullptr, &branch, false); });
}

QImage RenderAssignDrivers() {
    TDemoArchive archive;
    TDemoArchive::AddDriver("012_D1000000000003", "Petr", "Svoboda").SetCompany("");
    TDemoArchive::AddDriver("012_D1000000000004", "Eva", "Horak").SetCompany("FM000099");
    TAssignDriverForm form;
    std::vector<std::string> keys;
    return GrabModal([&] { form.Execute(nullptr, keys); });
}

QELM_SHOWCASE_ENTRY("branch-editor", RenderBranchEditor);
QELM_SHOWCASE_ENTRY("assign-drivers", RenderAssignDrivers);

} // namespace
} // namespace qelm::showcase
