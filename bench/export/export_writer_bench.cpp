// The authority export of 1000 generated card files, each checked against its signatures (under
// the fixtures' root key), into a ZIP archive and into a folder.
#include "acquisition/signature_check.h"
#include "export/export_writer.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/support/temp_dir.h"
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

// Both benchmarks lay out the same archive on disk, one image written under a thousand names, and
// hand the writer the list of those files. The writer's check hook runs the signature check on the
// image bytes it is given. After the timed loop the signature result is read back from the last
// file's info, so a run that failed its checks ends as an error and not as a good time.
constexpr int FileCount = 1000;

struct TBenchArchive {
    TBenchArchive() {
        test::TCardImageBuilder builder;
        builder.Contents = test::TCardImageBuilder::TypicalContents();
        const std::vector<std::uint8_t> image = builder.Build();
        std::filesystem::create_directory(Dir / "archive");
        // The names run from C_100000.DDD to C_100999.DDD, all of one length and without a
        // duplicate.
        for (int i = 0; i < FileCount; ++i) {
            const std::string name = "C_" + std::to_string(100000 + i) + ".DDD";
            const auto path = Dir / "archive" / name;
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the file is listed for the export.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(image.data()),
                       static_cast<std::streamsize>(image.size()));
            auto info = std::make_unique<TExportFileInfo>();
            info->Kind = 1;
            info->FileName = name;
            CFiles.push_back({path.string(), std::move(info)});
        }
    }

    TExportWriter Writer() {
        TExportWriter writer(CFiles, MFiles);
        writer.CheckCardFile = [](std::span<const std::uint8_t> image) {
            return CheckCardSignaturesUnder(image, test::TestPki().RootKey, "card", nullptr, false);
        };
        return writer;
    }

    test::TTempDir Dir;
    TCollectedFiles CFiles, MFiles;
};

void BM_ThousandCardFilesIntoZip(benchmark::State& state) {
    TBenchArchive archive;
    TExportWriter writer = archive.Writer();
    // The flag stands on the right of && in the loop, so the export runs even after a failure, and
    // one failure keeps it false.
    bool ok = true;
    for (auto _ : state)
        ok = writer.WriteZip((archive.Dir / "Export.zip").string(), true, {}) && ok;
    if (!ok || !archive.CFiles.back().Info->SignatureOk)
        state.SkipWithError("the export failed");
}
// One pass only; the archive is built before the loop and stays out of the time.
BENCHMARK(BM_ThousandCardFilesIntoZip)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ThousandCardFilesIntoFolder(benchmark::State& state) {
    TBenchArchive archive;
    TExportWriter writer = archive.Writer();
    std::filesystem::create_directory(archive.Dir / "out");
    bool ok = true;
    for (auto _ : state)
        ok = writer.CopyFiles((archive.Dir / "out").string(), true, {}) && ok;
    if (!ok || !archive.CFiles.back().Info->SignatureOk)
        state.SkipWithError("the export failed");
}
BENCHMARK(BM_ThousandCardFilesIntoFolder)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace qelm
