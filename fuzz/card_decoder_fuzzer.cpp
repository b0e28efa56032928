/*
 * Decodes the input as a driver card download in three ways, each into a fresh result: whole, its
 * activity data alone, and as the catalogue's summary. The activity walk runs only after a
 * successful whole decode, because it takes both the buffer and its size from the decoded details.
 */
#include "acquisition/card_activity.h"
#include "acquisition/card_decoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

// Walks the activity buffer as the driver day model does, with the size EF 0501 announces.
void WalkActivity(const qelm::TCFileDetailsRaw& details) {
    const auto& identification = details.ApplicationIdentification;
    const auto& activity = details.DriverActivityData;
    const auto size = static_cast<std::uint16_t>(((identification[5] << 8) | identification[6]) + 4);
    int position = (activity[0] << 8) | activity[1];
    const int stop = position;
    qelm::TCardActivityRecord record;
    // The body is empty because the call itself moves `position` on. The cap of 400 steps ends the
    // walk even when mutated records lead round the buffer without meeting `stop`.
    for (int step = 0;
         step < 400 && qelm::NextCardActivityRecord(activity, size, record, position, stop, false); ++step) {
    }
    qelm::CardActivityFirstDate(identification, activity);
    qelm::CardActivityLastDate(identification, activity);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    qelm::TCFileDetailsRaw details;
    if (qelm::DecodeCardFile(image, details))
        WalkActivity(details);
    qelm::TCFileDetailsRaw activity;
    qelm::DecodeCardActivityFile(image, activity);
    qelm::TCFileData summary;
    qelm::ReadCardFileSummary(image, summary, 0, 0);
    return 0;
}
