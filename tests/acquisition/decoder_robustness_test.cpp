// Every decoder meets cut and damaged images without crashing or reading past
// their end; the sanitizer build turns any stray read into a failure.

#include "acquisition/card_decoder.h"
#include "acquisition/vu_decoder.h"
#include "tests/acquisition/card_images.h"
#include "tests/acquisition/vu_images.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/samples.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace qelm {
namespace {

using rawimage::TBytes;

// Gives the summary reader somewhere to hand its vehicles, so that the code path which reports
// them runs too. Nothing of what arrives is stored.
class TCountingSink : public TCardVehicleSink {
public:
    void AddFromCard(const std::string&, int, int, const std::string&, const std::string&, double,
                     double) override {
        ++Calls;
    }
    int Calls = 0;
};

// Runs every decoder on the image, each on its own copy so that a read past the
// end lands outside the heap block.
void DecodeWithAll(std::span<const std::uint8_t> bytes) {
    const auto copy = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    const std::span<const std::uint8_t> image(copy.get(), bytes.size());
    auto details = std::make_unique<TCFileDetailsRaw>();
    // The two date functions work on the fields that the decoder fills, so they run only after it
    // has accepted the image. Damaged activity data in an accepted image still reaches them.
    if (DecodeCardFile(image, *details)) {
        CardActivityFirstDate(details->ApplicationIdentification, details->DriverActivityData);
        CardActivityLastDate(details->ApplicationIdentification, details->DriverActivityData);
    }
    // A separate structure, so that the activity decoder starts from empty fields and not from
    // what the full decoder left behind.
    auto activity = std::make_unique<TCFileDetailsRaw>();
    DecodeCardActivityFile(image, *activity);
    TCFileData summary;
    TCountingSink sink;
    ReadCardFileSummary(image, summary, 0, 0, &sink);
    // The vehicle unit decoder gets card images as well, just as the card decoders get vehicle
    // unit files, so each also meets data of the wrong format.
    TMFileDetailsRaw vu;
    DecodeVuFile(image, &vu, TTimeZone{60, true});
}

struct TNamedImage {
    std::string Name; // never a sample's file name
    TBytes Image;
};

// Collects intact images of both formats as the starting points for the damage. Some are unsigned,
// some signed, and real samples join them where they can be read.
std::vector<TNamedImage> Images() {
    rawimage::TVuDay day;
    day.Cards = {
        {"Mustermann", "Erika", "DF00001234567890", rawimage::TimeReal(2025, 8, 4, 6), 0, 10, 20, 0}};
    day.Places = {{rawimage::TimeReal(2025, 8, 4, 6)}};
    day.Conditions = {{rawimage::TimeReal(2025, 8, 4, 7), 1}};
    rawimage::TVuOverview overview;
    overview.Locks = {{rawimage::TimeReal(2025, 1, 2), 0, "A", "B", "C"}};
    overview.Controls = {{0x80, rawimage::TimeReal(2025, 3, 1), "K"}};
    rawimage::TCardImage wrapped;
    // Moves the start of the activity ring so that its data runs over the end and continues at the
    // beginning, a path that the default card does not take.
    wrapped.RingStart = 190;

    std::vector<TNamedImage> images{
        {"generated card", rawimage::TCardImage().Build()},
        {"generated card with a wrapped ring", wrapped.Build()},
        {"generated vehicle unit file",
         rawimage::Concat({overview.Build(), day.Build(), day.Build(), rawimage::VuEventsBlock(),
                           rawimage::VuSpeedBlock(3, 3), rawimage::VuTechnicalBlock(1)})},
    };
    test::TCardImageBuilder card;
    card.Contents = test::TCardImageBuilder::TypicalContents();
    // Puts the first day five bytes before the end of the activity structure, so a longer day
    // record is split between the end and the start.
    card.Contents.FirstDayPosition = card.Contents.ActivityStructureLength - 5;
    card.Contents.WithCardDownload = true;
    images.push_back({"signed card fixture", card.Build()});
    test::TVuImageBuilder vu;
    vu.Contents = test::TVuImageBuilder::TypicalContents();
    images.push_back({"signed vehicle unit fixture", vu.Build()});
    // Counts just the samples that were read: if the first is absent, the second becomes "sample
    // 1". A missing sample shortens the list and fails nothing.
    int sample = 0;
    for (const char* name : {"g1_card_ES.tgd", "g1_card_RU.ddd", "g1_vu_DE-msca_A.ddd"})
        if (auto bytes = test::ReadSample(name))
            images.push_back({"sample " + std::to_string(++sample), std::move(*bytes)});
    return images;
}

// Tries each length from 0 up to and including the full size, so an image of 3 bytes gives 4 runs.
// There is no expectation on results; passing means that every run returned.
TEST(DecoderRobustness, EveryTruncationOfEveryImageDecodesSafely) {
    for (const TNamedImage& named : Images()) {
        SCOPED_TRACE(named.Name);
        for (std::size_t length = 0; length <= named.Image.size(); ++length)
            DecodeWithAll(std::span(named.Image).first(length));
    }
}

TEST(DecoderRobustness, SeededRandomMutationsDecodeSafely) {
    // The fixed seed repeats the same damage on each run. One generator serves all images in turn,
    // so adding, removing or resizing an image changes the damage done to those after it.
    std::mt19937 random(20250804);
    for (const TNamedImage& named : Images()) {
        SCOPED_TRACE(named.Name);
        for (int round = 0; round < 1500; ++round) {
            // Each round starts from the intact image, so damage does not pile up over the 1500
            // rounds.
            TBytes image = named.Image;
            // Mostly a few bytes, now and then a burst; lengths and counts sit anywhere.
            const int changes = 1 + static_cast<int>(random() % (round % 10 == 0 ? 64 : 4));
            // Every tenth round makes 1 to 64 changes, the others 1 to 4. A position can be drawn
            // twice and a new byte can equal the old one, so the count is an upper bound.
            for (int i = 0; i < changes; ++i)
                image[random() % image.size()] = static_cast<std::uint8_t>(random());
            // The cut comes after the changes because it can leave an empty image, and the modulo
            // by `image.size()` above would then divide by zero.
            if (round % 7 == 0)
                image.resize(random() % (image.size() + 1));
            DecodeWithAll(image);
        }
    }
}

} // namespace
} // namespace qelm
