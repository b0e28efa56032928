/*
 * Exercises the summary reader and the period extractor for vehicle unit downloads, mostly on
 * generated images with known contents. A builder yields the bytes, and through BuildImage also
 * the place of each transfer, so a test can patch, move or cut one chosen transfer before passing
 * the bytes on. Card holders met by the reader arrive in a recording sink. The summary tests run
 * in a fixture that sets the global zone values, since expected times depend on them; the period
 * tests use plain TEST and compare the output with whole transfers joined from the source image.
 */
#include "acquisition/signature_check.h"
#include "acquisition/vu_decoder.h"
#include "acquisition/vu_file_summary.h"
#include "platform/rtl/date_time.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "tests/fixtures/test_pki.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/samples.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace qelm {
namespace {

using test::TimeRealOf;
using test::TVuImage;
using test::TVuImageBuilder;

// Filled by position from the braced list in TRecordingSink, so the order of the fields must stay
// in step with that call.
struct THolder {
    std::string DriverKey;
    std::string Surname;
    std::string VehicleKey;
    double Inserted = 0;
    double Withdrawn = 0;
};

class TRecordingSink : public TVuCardHolderSink {
public:
    void AddFromVehicleUnit(const std::string& driverKey, const TCardIWRecord& holder,
                            const std::string& vehicleKey, double inserted, double withdrawn) override {
        Holders.push_back({driverKey, holder.Surname, vehicleKey, inserted, withdrawn});
    }
    std::vector<THolder> Holders;
};

class VuFileSummary : public ::testing::Test {
protected:
    // Both values are globals shared by the whole test program. With 60 minutes and no summer
    // time, local time is one hour ahead of UTC on any date, which keeps the expected values
    // simple.
    void SetUp() override {
        UtcOffsetMinutes = 60;
        UseSummerTime = false;
    }
    // Tests outside this fixture, such as those of VuFilePeriod, must not inherit the one-hour
    // offset.
    void TearDown() override {
        UtcOffsetMinutes = 0;
        UseSummerTime = true;
    }
};

TVuImage TypicalVu() {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    return builder.BuildImage();
}

// Applies no zone shift itself: callers pass the hour they expect to see. The time becomes a
// fraction of a day, so 11:00 adds 660 / 1440 = 0.4583 to the day number.
double Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return EncodeDate(year, month, day) + (hour * 60 + minute) / 1440.0;
}

TEST_F(VuFileSummary, TypicalFileGivesVehicleDownloadDaysDriversAndCalibration) {
    const TVuImage image = TypicalVu();
    TMFileData summary;
    TRecordingSink sink;
    ASSERT_TRUE(ReadVuFileSummary(image.Bytes, summary, &sink));

    EXPECT_EQ(summary.RegistrationNation, 0x0D);
    EXPECT_EQ(summary.RegistrationCodePage, 1);
    // Nation 0x0D is 13, written with three digits, then an underscore and the registration.
    EXPECT_EQ(summary.VehicleKey, "013_B-XY123");
    // The tolerance is in days: 1e-6 is about 0.09 seconds.
    EXPECT_NEAR(summary.DownloadTime, Utc(2021, 3, 3, 11, 0), 1e-6); // one hour east of UTC
    EXPECT_EQ(summary.CompanyName, "Test Transport GmbH");
    EXPECT_EQ(summary.FirstRecord, EncodeDate(2021, 3, 1));
    EXPECT_EQ(summary.LastRecord, EncodeDate(2021, 3, 2));

    EXPECT_EQ(summary.ManufacturerName, "Test Manufacturer");
    EXPECT_EQ(summary.PartNumber, "1381.0000000001");
    EXPECT_EQ(summary.SerialNumber[3], 1);
    EXPECT_EQ(summary.SensorApprovalNumber, "e1-85");
    EXPECT_EQ(summary.SoftwareInstallationDate, 0); // not set in the file: stays
    EXPECT_EQ(summary.VehicleIdentificationNumber, "WDB0000000TEST001");
    EXPECT_NEAR(summary.LastCalibration, Utc(2020, 5, 1, 10, 0), 1e-6); // no zone shift
    EXPECT_EQ(summary.NextCalibration, EncodeDate(2022, 5, 1));
    EXPECT_EQ(summary.TyreSize, "315/80 R 22.5");
    EXPECT_EQ(summary.AuthorisedSpeed, 90);
    EXPECT_EQ(summary.WorkshopName, "Test Workshop");

    ASSERT_EQ(summary.Drivers.size(), 1u);
    EXPECT_EQ(summary.Drivers[0].DriverKey, "013_DF000001234560");
    // Rounds instead of truncating: 16:10 is 970 / 1440 of a day, which has no exact binary form,
    // so the product may land just below the whole minute.
    const auto withdrawnMinute = static_cast<std::int64_t>(std::llround(Utc(2021, 3, 1, 16, 10) * 1440));
    EXPECT_EQ(summary.Drivers[0].WithdrawnMinutes, withdrawnMinute);
    ASSERT_EQ(summary.DriverUses.size(), 1u);
    // A use is identified by "00" followed by the withdrawal time as a decimal count of minutes.
    EXPECT_EQ(summary.DriverUses[0].first, "00" + std::to_string(withdrawnMinute));

    ASSERT_EQ(sink.Holders.size(), 1u);
    EXPECT_EQ(sink.Holders[0].DriverKey, "013_DF000001234560");
    EXPECT_EQ(sink.Holders[0].Surname, "Mustermann");
    EXPECT_EQ(sink.Holders[0].VehicleKey, "013_B-XY123");
    EXPECT_NEAR(sink.Holders[0].Inserted, Utc(2021, 3, 1, 6, 50), 1e-6);
}

TEST_F(VuFileSummary, RepeatedCardGivesOneDriverAndTwoUsesAndTimelessRecordsAreIgnored) {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    auto& cards = builder.Contents.Days[0].CardInsertions;
    // Both new records are copies made before the first push_back, which may move the elements and
    // would leave a reference to cards[0] dangling.
    auto second = cards[0];
    second.Inserted = TimeRealOf(2021, 3, 1, 17, 0);
    second.Withdrawn = TimeRealOf(2021, 3, 1, 20, 0);
    auto timeless = cards[0];
    // A number of its own makes a wrongly accepted record visible as a second driver.
    timeless.Card.Number = "DF00000999999001";
    timeless.Inserted = 0;
    timeless.Withdrawn = 0;
    cards.push_back(second);
    cards.push_back(timeless);
    TMFileData summary;
    TRecordingSink sink;
    ASSERT_TRUE(ReadVuFileSummary(builder.Build(), summary, &sink));
    ASSERT_EQ(summary.Drivers.size(), 1u);
    // The driver keeps the withdrawal of the first insertion, although the second use ends later.
    EXPECT_EQ(summary.Drivers[0].WithdrawnMinutes, std::llround(Utc(2021, 3, 1, 16, 10) * 1440));
    EXPECT_EQ(summary.DriverUses.size(), 2u);
    EXPECT_EQ(sink.Holders.size(), 2u);
}

TEST_F(VuFileSummary, CalibrationWithEarlierNextDateIsDueTwoYearsLater) {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    auto& calibration = builder.Contents.Technical->Calibrations[0];
    // The stored next date lies before the calibration itself, so the due date is counted from the
    // calibration. Two years after 29 February 2008 falls in 2010, which has no such day, hence 28
    // February.
    calibration.OldTime = TimeRealOf(2008, 2, 29, 9, 30);
    calibration.NextCalibration = TimeRealOf(2007, 1, 1);
    TMFileData summary;
    ASSERT_TRUE(ReadVuFileSummary(builder.Build(), summary));
    EXPECT_EQ(summary.NextCalibration, EncodeDate(2010, 2, 28));
}

TEST_F(VuFileSummary, OverviewAfterTheActivityDaysIsFound) {
    const TVuImage image = TypicalVu();
    const auto& overview = image.Transfer(1);
    // Rotates the image: the overview is cut from the front and appended, so it becomes the last
    // transfer.
    std::vector<std::uint8_t> moved(image.Bytes.begin() + static_cast<std::ptrdiff_t>(overview.Length),
                                    image.Bytes.end());
    moved.insert(moved.end(), image.Bytes.begin(),
                 image.Bytes.begin() + static_cast<std::ptrdiff_t>(overview.Length));
    // The rotation takes the first Length bytes, which are the overview only if it starts at
    // offset 0.
    ASSERT_EQ(overview.Offset, 0u);
    TMFileData summary;
    ASSERT_TRUE(ReadVuFileSummary(moved, summary));
    EXPECT_EQ(summary.VehicleKey, "013_B-XY123");
    EXPECT_EQ(summary.LastRecord, EncodeDate(2021, 3, 2));
}

// The builder's default contents give no activity day to take a period from, and with the overview
// time at 0 there is no download time either, so all three values stay 0.
TEST_F(VuFileSummary, FileWithoutDaysTakesItsDownloadTimeOrNone) {
    TVuImageBuilder builder;
    builder.Contents.Overview.CurrentTime = 0;
    TMFileData summary;
    ASSERT_TRUE(ReadVuFileSummary(builder.Build(), summary));
    EXPECT_EQ(summary.FirstRecord, 0);
    EXPECT_EQ(summary.LastRecord, 0);
    EXPECT_EQ(summary.DownloadTime, 0);
}

// Adds 302 bytes: the two header bytes and 300 zeros as content. The image is taken by value, so
// the caller's copy stays usable for the next case.
std::vector<std::uint8_t> WithTrailingTransfer(std::vector<std::uint8_t> bytes, std::uint8_t header,
                                               std::uint8_t trep) {
    bytes.push_back(header);
    bytes.push_back(trep);
    bytes.resize(bytes.size() + 300, 0);
    return bytes;
}

TEST_F(VuFileSummary, MalformedFilesAreRefusedWithoutRegisteringAnyone) {
    const TVuImage typical = TypicalVu();
    std::vector<std::uint8_t> badDate = typical.Bytes;
    // Zeroes the four date bytes at the start of the second day; the first day, which holds the
    // card, stays valid.
    std::fill_n(badDate.begin() + static_cast<std::ptrdiff_t>(typical.Transfer(2, 1).DataOffset()), 4, 0);
    std::vector<std::uint8_t> truncated = typical.Bytes;
    // Ends the image 200 bytes into the technical data, so the earlier transfers are still
    // complete.
    truncated.resize(typical.Transfer(5).Offset + 200);
    TVuImageBuilder noOverview; // overview replaced by speed data: no TREP 1 left
    std::vector<std::uint8_t> withoutOverview = noOverview.Build();
    withoutOverview[1] = 4;
    TVuImageBuilder blank;
    blank.Contents.Overview.Registration = "";
    blank.Contents.Overview.RegistrationNation = 0;
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
    } cases[] = {
        {"under 500 bytes", std::vector<std::uint8_t>(typical.Bytes.begin(), typical.Bytes.begin() + 499)},
        {"transfer 6 after all valid ones", WithTrailingTransfer(typical.Bytes, 0x76, 6)},
        {"header byte other than 0x76", WithTrailingTransfer(typical.Bytes, 0x77, 2)},
        {"day without a valid date", badDate},
        {"block running past the end", truncated},
        {"no overview", withoutOverview},
    };
    // In several cases a valid day with a card comes before the bad transfer. An empty sink
    // therefore shows that holders are not handed over before the whole file has been accepted.
    for (const auto& c : cases) {
        TMFileData summary;
        TRecordingSink sink;
        EXPECT_FALSE(ReadVuFileSummary(c.Bytes, summary, &sink)) << c.Name;
        EXPECT_TRUE(sink.Holders.empty()) << c.Name;
    }
    TMFileData summary;
    EXPECT_TRUE(ReadVuFileSummary(blank.Build(), summary)) << "twelve question marks make a key";
}

// Floor drops the time of day and leaves the whole day number that ExtractVuFilePeriod takes as a
// limit.
int DayOf(std::uint32_t timeReal) {
    double value = 0;
    TimeRealToDateTime(timeReal, value, false);
    return static_cast<int>(std::floor(value));
}

// The transfers of the image that `keep` accepts, joined in image order.
std::vector<std::uint8_t> Joined(const TVuImage& image,
                                 const std::function<bool(const test::TVuTransferPlace&)>& keep) {
    std::vector<std::uint8_t> bytes;
    for (const auto& t : image.Transfers)
        if (keep(t))
            bytes.insert(bytes.end(), image.Bytes.begin() + static_cast<std::ptrdiff_t>(t.Offset),
                         image.Bytes.begin() + static_cast<std::ptrdiff_t>(t.Offset + t.Length));
    return bytes;
}

TEST(VuFilePeriod, OneDayKeepsTheOtherTransfersAndStillVerifies) {
    const TVuImage image = TypicalVu();
    const int secondDay = DayOf(TimeRealOf(2021, 3, 2));
    // An extract leaves transfers out and adds none, so a buffer of the image's size is enough;
    // length then tells how much of it is used.
    std::vector<std::uint8_t> output(image.Bytes.size());
    std::size_t length = 0;
    // The first flag turns on the day range, the second would drop speed data. Both limits are
    // inclusive: the same day twice keeps that day.
    ASSERT_TRUE(ExtractVuFilePeriod(image.Bytes, output, length, true, false, secondDay, secondDay));
    output.resize(length);
    const auto& firstDay = image.Transfer(2, 0);
    EXPECT_EQ(output, Joined(image, [&](const auto& t) { return t.Offset != firstDay.Offset; }));
    // Transfers are copied whole, each with its own signature, so leaving one out does not
    // invalidate the others.
    TErrorList errors;
    EXPECT_TRUE(CheckVuSignaturesUnder(output, test::TestPki().RootKey, "vu.ddd", &errors));
    EXPECT_TRUE(errors.empty()) << SignatureErrorsToText(errors);
    TMFileData summary;
    ASSERT_TRUE(ReadVuFileSummary(output, summary));
    EXPECT_EQ(summary.FirstRecord, secondDay);
    EXPECT_EQ(summary.LastRecord, secondDay);
}

TEST(VuFilePeriod, DropSpeedAndWholeImageAndRefusals) {
    const TVuImage image = TypicalVu();
    std::vector<std::uint8_t> output(image.Bytes.size());
    std::size_t length = 0;
    ASSERT_TRUE(ExtractVuFilePeriod(image.Bytes, output, length, false, true, 0, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(length)),
              Joined(image, [](const auto& t) { return t.Trep != 4; }));
    // With both flags off the limits of 0 are ignored and the output equals the input.
    ASSERT_TRUE(ExtractVuFilePeriod(image.Bytes, output, length, false, false, 0, 0));
    EXPECT_TRUE(std::equal(output.begin(), output.end(), image.Bytes.begin()));

    // One byte short is enough for a refusal. The fill value 0xAA and the length of 7 show that a
    // refused call writes neither the buffer nor the length.
    std::vector<std::uint8_t> small(image.Bytes.size() - 1, 0xAA);
    length = 7;
    EXPECT_FALSE(ExtractVuFilePeriod(image.Bytes, small, length, false, false, 0, 0));
    EXPECT_EQ(length, 7u);
    EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](std::uint8_t b) { return b == 0xAA; }));

    const auto withSix = WithTrailingTransfer(image.Bytes, 0x76, 6);
    // Enlarged so that the refusal comes from transfer 6 and not from lack of room.
    output.resize(withSix.size());
    EXPECT_FALSE(ExtractVuFilePeriod(withSix, output, length, false, false, 0, 0));
}

TEST(VuFilePeriod, FileIsWrittenOnlyByASuccessfulExtract) {
    test::TTempDir dir;
    const std::string file = (dir / "out.ddd").string();
    const TVuImage image = TypicalVu();
    ASSERT_TRUE(WriteVuFilePeriod(image.Bytes, file, false, true, 0, 0));
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator, so the whole file is read.
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written.size(), image.Bytes.size() - image.Transfer(4).Length);
    EXPECT_FALSE(WriteVuFilePeriod(WithTrailingTransfer(image.Bytes, 0x76, 6), file, false, false, 0, 0));
    // The refused call must leave the earlier file in place, neither emptied nor replaced.
    EXPECT_EQ(std::filesystem::file_size(file), written.size());
}

// Counts inside a block decide how far the walk steps: every truncation and every changed byte of
// the overview and the first day must be refused or read within the image.
TEST(VuFilePeriod, TruncatedAndChangedImagesStayWithinTheirBuffers) {
    const TVuImage image = TypicalVu();
    std::vector<std::uint8_t> output(image.Bytes.size());
    std::size_t length = 0;
    for (std::size_t size = 0; size < image.Bytes.size(); ++size) {
        const std::span<const std::uint8_t> cut(image.Bytes.data(), size);
        TMFileData summary;
        ReadVuFileSummary(cut, summary);
        ExtractVuFilePeriod(cut, output, length, false, false, 0, 0);
        // Holds after a refusal too: a length left from an earlier round is no larger than the
        // current size, because the sizes only grow.
        EXPECT_LE(length, size);
    }
    const std::size_t end = image.Transfer(2, 0).Offset + image.Transfer(2, 0).Length;
    for (std::size_t at = 0; at < end; ++at) {
        std::vector<std::uint8_t> changed = image.Bytes;
        // Flips all eight bits, so a count of 1 becomes 254 and a walk that trusts it would step
        // far past the block.
        changed[at] ^= 0xFF;
        TMFileData summary;
        ReadVuFileSummary(changed, summary);
        // The wide day range keeps the filter active while letting ordinary dates through.
        if (ExtractVuFilePeriod(changed, output, length, true, true, 0, 100000)) {
            EXPECT_LE(length, changed.size());
        }
    }
}

// The real download: its summary agrees with the full decode, and a one-day extract still verifies.
TEST(VuFilePeriod, RealDownloadSummaryAndOneDayExtract) {
    QELM_REQUIRE_SAMPLE(image, "g1_vu_DE-msca_A.ddd");
    TMFileData summary;
    TRecordingSink sink;
    ASSERT_TRUE(ReadVuFileSummary(image, summary, &sink));
    TMFileDetailsRaw details;
    ASSERT_TRUE(DecodeVuFile(image, &details));
    // Counts cards with at least one valid time, the same rule by which the summary skips records
    // without times.
    std::size_t cards = 0;
    for (const auto& block : details.ActivityBlocks)
        for (const auto& card : block.Data.CardIW)
            cards += card.InsertedValid || card.WithdrawnValid ? 1 : 0;
    EXPECT_EQ(summary.DriverUses.size(), cards);
    EXPECT_EQ(sink.Holders.size(), cards);
    EXPECT_GT(summary.LastRecord, summary.FirstRecord);
    // The nation prefix with its underscore, as in "013_", takes four characters, so a longer key
    // has a registration behind it.
    EXPECT_GT(summary.VehicleKey.size(), 4u);

    const int day = static_cast<int>(summary.LastRecord);
    std::vector<std::uint8_t> output(image.size());
    std::size_t length = 0;
    ASSERT_TRUE(ExtractVuFilePeriod(image, output, length, true, true, day, day));
    output.resize(length);
    TErrorList errors;
    // No root key is passed here: a real download has to verify under the built-in root, not the
    // test root.
    EXPECT_TRUE(CheckVuSignatures(output, "sample", &errors));
    EXPECT_TRUE(errors.empty());
    TMFileData reduced;
    ASSERT_TRUE(ReadVuFileSummary(output, reduced));
    EXPECT_EQ(reduced.FirstRecord, day);
    EXPECT_EQ(reduced.LastRecord, day);
}

} // namespace
} // namespace qelm
