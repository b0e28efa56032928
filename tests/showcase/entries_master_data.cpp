// The branch editor.
#include "archive/company_table.h"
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

QELM_SHOWCASE_ENTRY("branch-editor", RenderBranchEditor);

} // namespace
} // namespace qelm::showcase
