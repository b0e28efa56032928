// The first-run wizard's pages and the branch question after an import.
#include "archive/driver_data.h"
#include "controls/jaqo_edit.h"
#include "masterdata/ask_assign_form.h"
#include "masterdata/company_fields.h"
#include "masterdata/config_form.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

#include <QTimer>

namespace qelm::showcase {
namespace {

// Walks the wizard through its pages in their order and grabs each; the close ends the run.
QImage RenderConfigWizardPages() {
    TDemoArchive archive;
    TConfigForm form;
    std::vector<QImage> pages;
    const auto keepHalt = HaltProgram;
    // The hook is a global, so its old value is kept and put back after Execute. While the wizard
    // is up, a halt merely closes the form.
    HaltProgram = [&form] { form.Close(); };
    // The timer is queued before Execute because the pages can only be driven from inside the
    // form's own event loop. It fires on the first pass of that loop.
    QTimer::singleShot(0, &form, [&] {
        // The bound ends the walk after five grabs even if a page refuses to move on.
        for (int step = 0; step < 5; ++step) {
            if (form.PageIndex() == 1) {
                form.Fields->CCompanyEdit->SetTextUTF8("Spedition Brandt GmbH");
                form.Fields->CCityEdit->SetTextUTF8("Bremen");
                form.Fields->CTelEdit->SetTextUTF8("+49 421 555 0100");
                form.Fields->SelectNation("D");
            }
            pages.push_back(GrabShown(form));
            if (form.PageIndex() == 4)
                break;
            form.WeiterKnopfClick();
        }
        form.AbbruchKnopfClick();
    });
    form.Execute(nullptr);
    HaltProgram = keepHalt;
    // A run that stopped early gives an empty image, since the lines below index five pages.
    if (pages.size() < 5)
        return {};
    return StackImages({RowOfImages({pages[0], pages[1]}), RowOfImages({pages[2], pages[3]}), pages[4]});
}

QImage RenderConfigWizard() {
    return RenderInLanguage(9, RenderConfigWizardPages);
}

// One driver is added here with an empty company, beside the archive's own driver and trailer. The
// archive is declared first and so outlives the form.
QImage RenderAskAssign() {
    TDemoArchive archive;
    TDemoArchive::AddDriver("012_D1000000000003", "Petr", "Svoboda").SetCompany("");
    TAskAssignForm form;
    return GrabModal([&] {
        form.Execute(nullptr, {"012_D1000000000003", TDemoArchive::DriverWithPhoto}, {TDemoArchive::Trailer});
    });
}

QELM_SHOWCASE_ENTRY("config-wizard", RenderConfigWizard);
QELM_SHOWCASE_ENTRY("ask-assign", RenderAskAssign);

} // namespace
} // namespace qelm::showcase
