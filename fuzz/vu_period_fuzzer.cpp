// Reduced copies of a vehicle unit download: all days, the days of its own period, one day,
// with and without the detailed speed, into an output of the image's size as the program uses.
#include "acquisition/vu_file_summary.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    qelm::TMFileData summary;
    qelm::ReadVuFileSummary(image, summary);
    const int first = static_cast<int>(std::floor(summary.FirstRecord));
    const int last = static_cast<int>(std::floor(summary.LastRecord));
    struct TCall {
        bool KeepPeriodOnly, DropSpeed;
        int FirstDay, LastDay;
    };
    const TCall calls[] = {{false, false, 0, 0}, {true, true, first, last}, {true, false, last, last}};
    std::vector<std::uint8_t> output(size);
    for (const TCall& call : calls) {
        std::size_t length = 0;
        qelm::ExtractVuFilePeriod(image, output, length, call.KeepPeriodOnly, call.DropSpeed, call.FirstDay,
                                  call.LastDay);
    }
    return 0;
}
