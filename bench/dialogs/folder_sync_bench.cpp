// A folder run both ways over 10,000 files that are in step already on both sides: every file is
// looked at on each side and none is copied. Target: under 2 s.

#include "dialogs/folder_sync.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;
constexpr int FileCount = 10000;

// Silent: the run's progress and boxes go nowhere.
class TQuietView : public TSyncRunView {
public:
    void SetLabel1(const std::string&) override {}
    void SetLabel2(const std::string&) override {}
    void SetProgress(int, int) override {}
    void Advance() override {}
    bool CancelRequested() const override { return false; }
    void ShowError(const std::string&) override {}
    void ShowInfo(const std::string&) override {}
};

// The same files with the same times on both sides, in 100 folders of 100 C and M files.
void WriteInStep(const fs::path& local, const fs::path& target) {
    const auto time = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < FileCount; ++i) {
        const fs::path name = fs::path(i % 2 ? "M_Files" : "C_Files") / std::to_string(i / 100) /
                              ("F_" + std::to_string(i) + ".DDD");
        for (const fs::path& side : {local, target}) {
            fs::create_directories((side / name).parent_path());
            std::ofstream(side / name, std::ios::binary) << i;
            fs::last_write_time(side / name, time);
        }
    }
}

void BM_FolderSyncTenThousandInStep(benchmark::State& state) {
    test::TTempDir dir;
    WriteInStep(dir / "local", dir / "target");
    const std::string local = (dir / "local").string();
    const TSyncFolders archive{local + "/C_Files/", local + "/M_Files/", local + "/Data/", {}};
    const TDirEntry entry{"bench", (dir / "target").string() + "/", SyncBothWays, true};
    TQuietView view;
    for (auto _ : state) {
        const TSyncOutcome outcome = RunFolderSync(entry, archive, view);
        if (!outcome.Succeeded || outcome.Copied != 0)
            state.SkipWithError("the sides were not in step");
    }
}

} // namespace

BENCHMARK(BM_FolderSyncTenThousandInStep)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace qelm
