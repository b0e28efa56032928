// The daily activity report of the five-year driver: building a year of pages, rendering one page
// at whole-page zoom, and replaying every page into a PDF.
#include "bench/evaluation/five_year_archive.h"
#include "evaluation/driver_details_list.h"
#include "platform/print/page_replay.h"
#include "platform/print/print_preview.h"
#include "platform/ui/app_fonts.h"
#include "reports/report_data.h"
#include "tests/support/temp_dir.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace qelm {
namespace {

// The last 365 days of the driver's data. The driver sits in the cache, so that only the pages count.
void FillJob(TReportData& job) {
    const TDriverDetailsData& details = DriverDetailsList->Get(FiveYearDriverKey);
    job.ReportKey = "DrvActDay";
    job.Drivers.Add(FiveYearDriverKey);
    job.ToDate = details.LastDay();
    job.FromDate = job.ToDate - 364;
}

void BuildYear(TPrintPreview& preview) {
    TReportData job;
    FillJob(job);
    preview.BeginDoc();
    job.BuildPages(preview);
    preview.EndDoc();
}

void BM_BuildYearOfDailyPages(benchmark::State& state) {
    FiveYearArchive();
    int pages = 0;
    for (auto _ : state) {
        TPrintPreview preview;
        BuildYear(preview);
        pages = preview.TotalPages();
    }
    state.counters["pages"] = pages;
    if (pages < 365)
        state.SkipWithError("fewer pages than days: the driver did not load");
}
BENCHMARK(BM_BuildYearOfDailyPages)->Unit(benchmark::kMillisecond);

void BM_RenderPageAtWholePageZoom(benchmark::State& state) {
    FiveYearArchive();
    TPrintPreview preview;
    BuildYear(preview);
    // The whole page in the print form's preview of a 1024 × 768 screen.
    const QSize size(340, 481);
    QImage image(size, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        ReplayPage(painter, preview.Page(1), preview.PaperSize(), size, image.logicalDpiX(),
                   image.logicalDpiY());
    }
}
BENCHMARK(BM_RenderPageAtWholePageZoom)->Unit(benchmark::kMillisecond);

void BM_ReplayYearIntoPdf(benchmark::State& state) {
    FiveYearArchive();
    TPrintPreview preview;
    BuildYear(preview);
    test::TTempDir dir;
    const QString file = QString::fromStdString((dir / "year.pdf").string());
    for (auto _ : state)
        benchmark::DoNotOptimize(preview.SaveToPdf(file, 1, preview.TotalPages()));
    state.counters["pages"] = preview.TotalPages();
}
BENCHMARK(BM_ReplayYearIntoPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm

// Pages need fonts and painters: an offscreen application unless a display is given.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
