// The card reminder filled over 1,000 drivers of the list archive, as a branch change refills it.
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "bench/mainwindow/bench_application.h"
#include "chrome/kuvo_list_view.h"
#include "reportforms/warn_c_form.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "tests/support/temp_dir.h"
#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// The list archive is written and loaded into the global tables once, then the company change
// handler is called over and over on one form. The order matters: the sandbox stands before the
// archive is written, and the tables are created and loaded before the form is built.
constexpr int DriverCount = 1000;

void BM_FillCardReminderOverAThousandDrivers(benchmark::State& state) {
    bench::Application();
    test::TTempDir root;
    test::TArchiveSandbox sandbox(root.Path());
    Settings->CRemindAfter = 21;
    test::WriteListArchive(5, DriverCount, 0);
    test::TArchiveSandbox::CreateTables();
    CompanyTable->Reload();
    DriversTable->LoadAll();
    TWarnCForm form;
    // Switched on before the loop, so that column sizing is part of each fill.
    form.ListView->SetAutoColumnSize(true);
    for (auto _ : state)
        form.CompanyComboChange();
    state.counters["rows"] = form.ListView->GetItemCount();
}
BENCHMARK(BM_FillCardReminderOverAThousandDrivers)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
