// Importing 1,000 card files by hand through the import window, offscreen: kind test and
// signature check of each file, the copy, the row and the progress. Target: within twice the
// floor, the same checks and durable copies made by the cheapest means the kernel offers, measured
// in the same run beside it.

#include "acquisition/file_types.h"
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
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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

std::vector<char> ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The floor: each file checked as the import checks it and written beside its final name, one
// flush of the whole file system, the names taken and the folder flushed once.
void CopyDurably(const std::vector<std::string>& files, const std::string& target,
                 std::span<const std::uint8_t> rootKey) {
    std::vector<std::string> temps;
    for (const std::string& file : files) {
        const fs::path source(file);
        benchmark::DoNotOptimize(
            TachoFileKindUnder(source.parent_path().string() + "/", source.filename().string(), rootKey));
        const std::vector<char> bytes = ReadAll(file);
        temps.push_back(target + "." + source.filename().string() + ".tmp");
        const int fd = open(temps.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0444);
        benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
        close(fd);
    }
    const int folder = open(target.c_str(), O_RDONLY | O_DIRECTORY);
    syncfs(folder);
    for (std::size_t i = 0; i < files.size(); ++i)
        rename(temps[i].c_str(), (target + fs::path(files[i]).filename().string()).c_str());
    fsync(folder);
    close(folder);
}

double FloorSeconds = 0;

void BM_DurableCopyThousandCardsFloor(benchmark::State& state) {
    test::TTempDir dir;
    const std::vector<std::string> files = WriteSources(dir / "src");
    const std::string target = (dir / "target").string() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        fs::create_directories(target);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CopyDurably(files, target, test::TestPki().RootKey);
        FloorSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}
BENCHMARK(BM_DurableCopyThousandCardsFloor)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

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
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(form.Execute(nullptr, files));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (FloorSeconds > 0)
            state.counters["x_floor"] = seconds / FloorSeconds;
    }
}
BENCHMARK(BM_ImportWindowThousandCards)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace qelm
