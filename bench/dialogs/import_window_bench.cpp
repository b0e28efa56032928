// Importing 1,000 card files by hand through the import window, offscreen: kind test and
// signature check of each file, the copy, the row and the progress. Target: under 1.5 s.

#include "dialogs/import_form.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStackedWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;
constexpr int FileCount = 1000;

QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_dialogs";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    return application;
}

std::vector<std::string> WriteSources(const fs::path& folder) {
    fs::create_directories(folder);
    const std::vector<std::uint8_t> bytes =
        test::TCardImageBuilder{test::TCardImageBuilder::TypicalContents()}.Build();
    std::vector<std::string> files;
    for (int i = 0; i < FileCount; ++i) {
        files.push_back((folder / ("C_" + std::to_string(i) + ".DDD")).string());
        std::ofstream(files.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    return files;
}

// Closes the window once its run has shown the summary.
void CloseWhenDone(TImportForm& form, QTimer& timer) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (form.isVisible() && !form.Busy() && form.Notebook->currentIndex() == 1)
            form.CloseButtonClick();
    });
    timer.start();
}

void BM_ImportWindowThousandCards(benchmark::State& state) {
    Application();
    test::TTempDir dir;
    test::TArchiveSandbox sandbox(dir.Path());
    const std::vector<std::string> files = WriteSources(dir / "src");
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(Settings->CFilesPath());
        fs::create_directories(Settings->CFilesPath());
        TImportForm form;
        form.RootKey = test::TestPki().RootKey;
        QTimer closer;
        CloseWhenDone(form, closer);
        state.ResumeTiming();
        benchmark::DoNotOptimize(form.Execute(nullptr, files));
    }
}
BENCHMARK(BM_ImportWindowThousandCards)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace qelm
