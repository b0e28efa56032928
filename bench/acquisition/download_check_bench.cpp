// Decoding plus the full signature check of the real downloads, as the archive does for
// every file it takes in.
#include "acquisition/card_decoder.h"
#include "acquisition/signature_check.h"
#include "acquisition/vu_decoder.h"
#include "tests/support/samples.h"

#include <benchmark/benchmark.h>

namespace qelm {
namespace {

// The samples hold personal data: a missing one skips the benchmark without naming it.
bool LoadSample(benchmark::State& state, const char* name, std::vector<std::uint8_t>& image) {
    auto sample = test::ReadSample(name);
    if (!sample) {
        state.SkipWithError("sample downloads not found (set QELM_SAMPLES)");
        return false;
    }
    image = std::move(*sample);
    return true;
}

// The real card downloads carry EF 050E, so the full check is the Ext variant.
void CardFile(benchmark::State& state) {
    std::vector<std::uint8_t> image;
    if (!LoadSample(state, "g1_card_ES.tgd", image))
        return;
    for (auto _ : state) {
        auto details = std::make_unique<TCFileDetailsRaw>();
        TErrorList errors;
        bool ok = DecodeCardFile(image, *details) && CheckCardSignaturesExt(image, "bench", errors);
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the card sample did not pass");
    }
}
BENCHMARK(CardFile)->Unit(benchmark::kMicrosecond);

void VehicleUnitFile(benchmark::State& state) {
    std::vector<std::uint8_t> image;
    if (!LoadSample(state, "g1_vu_DE-msca_A.ddd", image))
        return;
    for (auto _ : state) {
        TMFileDetailsRaw details;
        TErrorList errors;
        bool ok =
            DecodeVuFile(image, &details, TTimeZone{60, true}) && CheckVuSignatures(image, "bench", &errors);
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the vehicle unit sample did not pass");
    }
}
BENCHMARK(VehicleUnitFile)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qelm
