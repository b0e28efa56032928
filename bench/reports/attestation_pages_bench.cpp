// Attestations of activities: ten records in all 22 languages, 220 pages in the current layout.
#include "archive/attest_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reports/report_data.h"
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace qelm {
namespace {

// Only the building of pages is timed; the records are made once and used again by each pass. The
// job refers to them by plain pointer while the vector owns them, so the vector must live as long
// as the job builds pages. The page total is read after the document has ended.
void BM_BuildTenAttestationsInAllLanguages(benchmark::State& state) {
    std::vector<std::unique_ptr<TAttestData>> records;
    TReportData job;
    job.ReportKey = "AttAct";
    for (int i = 0; i < 10; ++i) {
        auto record = std::make_unique<TAttestData>("D" + std::to_string(i));
        record->CompanyName = "Nordfracht Logistik GmbH";
        record->CompanyCity = "Hamburg";
        record->DriverSurname = "Driver " + std::to_string(i);
        record->DriverFirstNames = "Jana";
        record->PeriodFrom = EncodeDate(2014, 3, 3) + i;
        record->PeriodTo = record->PeriodFrom + 1;
        record->CreatedOn = EncodeDate(2014, 3, 20);
        // Kinds 0 to 5 in turn; with ten records, 0 to 3 come up twice.
        record->ActivityKind = i % 6;
        record->CurrentLayout = 1;
        // The lowest 22 bits set, one for each language, so ten records make 10 x 22 = 220 pages.
        record->Languages = 0x3FFFFF;
        job.Attestations.push_back(record.get());
        records.push_back(std::move(record));
    }
    int pages = 0;
    for (auto _ : state) {
        TPrintPreview preview;
        preview.BeginDoc();
        job.BuildPages(preview);
        preview.EndDoc();
        pages = preview.TotalPages();
    }
    state.counters["pages"] = pages;
    if (pages != 220)
        state.SkipWithError("not one page per record and language");
}
BENCHMARK(BM_BuildTenAttestationsInAllLanguages)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qelm
