/*
 * Feeds built card images to three readers: the full decoder, the activity decoder and the
 * summary. The first part checks which images each of them accepts and what is left in the result
 * after a refusal. The rest follows the summary from the raw EFs to names, dates, the driver key
 * and the list of vehicles, including the calls to a vehicle sink. The images come from
 * TCardImage; a test alters its fields before Build, or cuts and joins the finished bytes.
 */
#include "acquisition/card_decoder.h"

#include "tests/acquisition/card_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace qelm {
namespace {

using rawimage::CardRecord;
using rawimage::Concat;
using rawimage::TBytes;
using rawimage::TCardImage;
using rawimage::TimeReal;

double Day(int year, int month, int day) {
    return std::floor(rawimage::DateTimeOf(TimeReal(year, month, day)));
}

// Copies the image record by record, leaving out those with the given file id. A record is a
// 5-byte header, with the id in bytes 0–1 and the length in bytes 3–4, followed by its data. The
// kind byte is not compared, so removing 0x0504 drops both records with that id. The image must be
// well formed: a length is not checked against the end.
TBytes WithoutRecord(const TCardImage& card, std::uint16_t fid) {
    TBytes image = card.Build();
    TBytes out;
    std::size_t offset = 0;
    while (offset + 5 <= image.size()) {
        const std::size_t length = (image[offset + 3] << 8) | image[offset + 4];
        const std::uint16_t at = static_cast<std::uint16_t>((image[offset] << 8) | image[offset + 1]);
        if (at != fid)
            out.insert(out.end(), image.begin() + offset, image.begin() + offset + 5 + length);
        offset += 5 + length;
    }
    return out;
}

TEST(CardDecoder, CopiesEveryKeptEfOfAWellFormedImage) {
    const TCardImage card;
    TCFileDetailsRaw details;
    ASSERT_TRUE(DecodeCardFile(card.Build(), details));
    EXPECT_TRUE(details.Valid);
    EXPECT_TRUE(details.HasApplicationIdentification && details.HasIdentification && details.HasEventsData &&
                details.HasFaultsData && details.HasDriverActivityData && details.HasVehiclesUsed &&
                details.HasDrivingLicenceInfo && details.HasPlaces && details.HasControlActivityData);
    // The default image has no 0x0522 record, the one that sets this flag in the order test below.
    EXPECT_FALSE(details.HasSpecificConditions);
    const TBytes identification = rawimage::Identification(card.Holder);
    EXPECT_TRUE(std::equal(identification.begin(), identification.end(), details.Identification.begin()));
    const TBytes activity = rawimage::ActivityData(card.BufferLength, card.RingStart, card.Days);
    // The image holds a second 0x0504 record, of kind 1 and filled with zeros. The comparison
    // fails if that one is copied over the activity data.
    EXPECT_TRUE(std::equal(activity.begin(), activity.end(), details.DriverActivityData.begin()));
    // The target array is larger than the EF, and what lies behind the copied bytes stays zero.
    EXPECT_EQ(details.DriverActivityData[activity.size()], 0);
}

TEST(CardDecoder, RefusesMalformedImages) {
    const TCardImage card;
    const TBytes good = card.Build();
    struct TCase {
        const char* Name;
        TBytes Image;
        bool Full, Activity, Summary;
    };
    // The faulty records stand before a good image, so all three readers meet them. Where the last
    // byte or the events EF is missing, only the full decoder refuses, since the other two do not
    // depend on it. The application EF has 10 bytes, so 11 is the smallest size too large.
    const TCase cases[] = {
        {"empty", {}, false, false, false},
        {"five bytes", TBytes{0x05, 0x01, 0x00, 0x00, 0x00}, false, false, false},
        {"kind byte 2", Concat({CardRecord(0x0501, TBytes(10), 2), good}), false, false, false},
        {"unknown EF", Concat({CardRecord(0x0509, TBytes(4)), good}), false, false, false},
        {"EF larger than the card allows", Concat({CardRecord(0x0501, TBytes(11)), good}), false, false,
         false},
        {"record longer than the image", TBytes(good.begin(), good.end() - 1), false, true, true},
        {"no events EF", WithoutRecord(card, 0x0502), false, true, true},
        {"no activity EF", WithoutRecord(card, 0x0504), false, false, false},
        {"no identification EF", WithoutRecord(card, 0x0520), false, true, false},
    };
    for (const TCase& c : cases) {
        TCFileDetailsRaw full, activity;
        TCFileData summary;
        EXPECT_EQ(DecodeCardFile(c.Image, full), c.Full) << c.Name;
        EXPECT_EQ(full.Valid, c.Full) << c.Name;
        EXPECT_EQ(DecodeCardActivityFile(c.Image, activity), c.Activity) << c.Name;
        EXPECT_EQ(activity.Valid, c.Activity) << c.Name;
        EXPECT_EQ(ReadCardFileSummary(c.Image, summary, 0, 0), c.Summary) << c.Name;
    }
}

TEST(CardDecoder, InvalidScanKeepsTheEfsCopiedBeforeIt) {
    // The unknown record comes last, so every good EF has been copied by the time the scan fails.
    const TBytes image = Concat({TCardImage().Build(), CardRecord(0x0509, TBytes(4))});
    TCFileDetailsRaw details;
    EXPECT_FALSE(DecodeCardFile(image, details));
    EXPECT_TRUE(details.HasIdentification && details.HasPlaces);
}

TEST(CardDecoder, OrderIsFreeAndALaterCopyOfAnEfWins) {
    TCardImage card;
    // Built before the nation is changed: the image still says 0x0D, while the separate record
    // placed before it says 0x11.
    const TBytes image = card.Build();
    card.Holder.Nation = 0x11;
    const TBytes reordered = Concat({CardRecord(0x0520, rawimage::Identification(card.Holder)), image,
                                     CardRecord(0x050E, TBytes(4)), CardRecord(0x0507, TBytes(19)),
                                     CardRecord(0x0522, TBytes(280)), CardRecord(0x0506, TBytes{7})});
    TCFileDetailsRaw details;
    ASSERT_TRUE(DecodeCardFile(reordered, details));
    EXPECT_EQ(details.Identification[0], 0x0D); // the copy read last
    EXPECT_TRUE(details.HasSpecificConditions);
    EXPECT_EQ(details.Places[0], 7);
    EXPECT_EQ(details.Places[1], 0); // the shorter later copy leaves nothing of the earlier one
}

TEST(CardDecoder, ActivityDecoderLooksAtNothingAfterTheActivityEf) {
    const TCardImage card;
    // The four bytes at the end are too few for a record header. The activity decoder has finished
    // by then, but the full decoder reads on and refuses the image.
    const TBytes image = Concat({CardRecord(0x0501, rawimage::ApplicationIdentification(card.BufferLength)),
                                 CardRecord(0x0504, rawimage::ActivityData(card.BufferLength, 0, card.Days)),
                                 TBytes{0xFF, 0xFF, 9, 9}});
    TCFileDetailsRaw details;
    EXPECT_TRUE(DecodeCardActivityFile(image, details));
    EXPECT_TRUE(details.HasDriverActivityData);
    TCFileDetailsRaw full;
    EXPECT_FALSE(DecodeCardFile(image, full));
}

TEST(CardSummary, ReadsHolderLicenceAndActivityDates) {
    const TCardImage card;
    TCFileData data;
    ASSERT_TRUE(ReadCardFileSummary(card.Build(), data, 0, 0));
    EXPECT_EQ(data.CardNation, 0x0D);
    EXPECT_EQ(data.CardNumber, "DF00001234567890");
    // The nation as three decimal digits, then the first 14 of the 16 characters of the card
    // number: 0x0D gives 013, and the final 90 is left out.
    EXPECT_EQ(data.DriverKey, "013_DF000012345678");
    EXPECT_EQ(data.Surname, "Mustermann");
    EXPECT_EQ(data.SurnameCodePage, 1);
    EXPECT_EQ(data.FirstNames, "Erika");
    EXPECT_EQ(data.FirstNamesCodePage, 2);
    // The image has two spaces before this name; they are trimmed.
    EXPECT_EQ(data.IssuingAuthority, "Kraftfahrt-Bundesamt");
    EXPECT_EQ(data.PreferredLanguage, "de");
    EXPECT_EQ(data.BirthDate, Day(1975, 8, 15));
    // The expiry keeps its time of day, whereas the issue date and the start of validity are
    // compared as whole days.
    EXPECT_DOUBLE_EQ(data.CardExpiryDate, rawimage::DateTimeOf(TimeReal(2030, 6, 30, 23, 59, 59)));
    EXPECT_EQ(data.CardIssueDate, Day(2025, 7, 1));
    EXPECT_EQ(data.CardValidityBegin, Day(2025, 7, 2));
    EXPECT_EQ(data.LicenceNumber, "B072RRE2I55");
    EXPECT_EQ(data.LicenceAuthority, "Landratsamt");
    EXPECT_EQ(data.LicenceNation, 0x0D);
    EXPECT_EQ(data.FirstActivity, Day(2025, 8, 4));
    EXPECT_EQ(data.LastActivity, Day(2025, 8, 5));
}

TEST(CardSummary, DownloadDateFallsBackFromNameToFileToLastActivity) {
    const TBytes image = TCardImage().Build();
    const double nameDate = Day(2025, 9, 1), fileDate = Day(2025, 9, 2);
    // Each row holds the date from the name, the date of the file and the expected result. 0 means
    // that a date is not known; with both unknown, the last activity day, 5 August, is taken.
    const std::tuple<double, double, double> cases[] = {
        {nameDate, fileDate, nameDate}, {0, fileDate, fileDate}, {0, 0, Day(2025, 8, 5)}};
    for (const auto& [name, file, expected] : cases) {
        TCFileData data;
        ASSERT_TRUE(ReadCardFileSummary(image, data, name, file));
        EXPECT_EQ(data.DownloadDate, expected);
    }
}

TEST(CardSummary, DriverKeyDecidesTheResult) {
    struct TCase {
        std::uint8_t Nation;
        std::string CardNumber;
        bool Result;
        std::string Key;
    };
    // Nation 0 is accepted as long as the number is complete. In the second case a NUL after six
    // characters cuts the number short, and the key with it. The literal is split there because \0
    // followed by digits would be read as a longer octal escape, and the length 14 keeps the NUL
    // inside the string.
    const TCase cases[] = {
        {0x00, "12345678901234", true, "000_12345678901234"},
        {0x0D,
         std::string("DF0000\0"
                     "1234567",
                     14),
         false, "013_DF0000"},
        {0xFF, "", false, ""},
    };
    for (const TCase& c : cases) {
        TCardImage card;
        card.Holder.Nation = c.Nation;
        card.Holder.CardNumber = c.CardNumber;
        TCFileData data;
        EXPECT_EQ(ReadCardFileSummary(card.Build(), data, 0, 0), c.Result) << c.Key;
        EXPECT_EQ(data.DriverKey, c.Key);
        EXPECT_EQ(data.Surname, "Mustermann"); // filled also when the key is refused
    }
}

TEST(CardSummary, IncompleteImageLeavesTheSummaryUntouched) {
    TCardImage card;
    TCFileData data;
    // A marker that shows whether a refused image writes to the summary. Unlike a refused driver
    // key, an incomplete or invalid image must change nothing.
    data.Surname = "kept";
    EXPECT_FALSE(ReadCardFileSummary(WithoutRecord(card, 0x0501), data, 0, 0));
    EXPECT_FALSE(ReadCardFileSummary(Concat({CardRecord(0x0509, {}), card.Build()}), data, 0, 0));
    EXPECT_EQ(data.Surname, "kept");
    EXPECT_TRUE(data.DriverKey.empty());
}

// Keeps a copy of each call in the order of arrival, so that a test can check the order as well as
// the values. The unnamed int argument is not recorded.
class TRecordingSink : public TCardVehicleSink {
public:
    void AddFromCard(const std::string& vehicleKey, int nation, int, const std::string& registration,
                     const std::string& driverKey, double firstUse, double lastUse) override {
        Calls.push_back({vehicleKey, nation, registration, driverKey, firstUse, lastUse});
    }
    struct TCall {
        std::string VehicleKey;
        int Nation;
        std::string Registration, DriverKey;
        double FirstUse, LastUse;
    };
    std::vector<TCall> Calls;
};

TEST(CardVehiclesUsed, ListsVehiclesByFirstUseAndTellsTheTable) {
    TCardImage card;
    const auto at = [](int day, int hour) { return TimeReal(2025, 8, day, hour); };
    // The indexes matter: the records are walked from the last, 5, down to 0.
    card.Vehicles = {
        {at(10, 8), at(10, 9), 0x0D, "M XY 42"},
        {at(3, 6), at(3, 7), 0x0D, "BAB123", 500, 700},
        {0, 0, 0x0D, "EMPTY"},                   // first use 0: not a record
        {at(12, 8), at(12, 9), 0x0D, "M XY 42"}, // a second use of the first vehicle
        {at(5, 8), at(5, 9), 0x11, "???"},
        {at(6, 8), at(6, 9), 0x15, "  ??  "}, // nothing left after the UK format
    };
    TRecordingSink sink;
    TCFileData data;
    ASSERT_TRUE(ReadCardFileSummary(card.Build(), data, 0, 0, &sink));

    std::vector<std::pair<std::string, std::int64_t>> vehicles;
    for (const TCFileVehicle& v : data.Vehicles)
        vehicles.emplace_back(v.VehicleKey, v.FirstUseMinutes);
    const auto minutes = [&](std::uint32_t t) {
        // Dates count in days, so × 1440 gives minutes. Adding 0.5 rounds to the nearest one;
        // plain truncation could fall a minute short.
        return static_cast<std::int64_t>(rawimage::DateTimeOf(t) * 1440 + 0.5);
    };
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"013_BAB123", minutes(at(3, 6))},
        {"017_????????????", minutes(at(5, 8))},
        {"013_M-XY42", minutes(at(12, 8))}, // the first record met walks from the last index
    };
    EXPECT_EQ(vehicles, expected);

    // Indexes 4, 3, 1 and 0 are left, in this order: 5 has no usable registration and 2 has no
    // first use. Entry 2 is therefore record 1.
    ASSERT_EQ(data.VehicleUses.size(), 4u);
    const TCFileVehicleUseData& use = data.VehicleUses[2]; // record index 1
    EXPECT_EQ(use.VehicleKey, "013_BAB123");
    EXPECT_EQ(use.OdometerBegin, 500);
    EXPECT_EQ(use.OdometerEnd, 700);
    EXPECT_DOUBLE_EQ(use.FirstUse, rawimage::DateTimeOf(at(3, 6)));
    EXPECT_DOUBLE_EQ(use.LastUse, rawimage::DateTimeOf(at(3, 7)));

    // The sink gets one call more than there are uses, since record 5 is passed on with its
    // registration empty. Call 4 is record 0, the last one walked.
    ASSERT_EQ(sink.Calls.size(), 5u);
    EXPECT_EQ(sink.Calls[0].Nation, 0x15);
    EXPECT_EQ(sink.Calls[0].Registration, "");
    EXPECT_EQ(sink.Calls[0].DriverKey, "013_DF000012345678");
    EXPECT_EQ(sink.Calls[4].Registration, "M-XY 42");
    EXPECT_DOUBLE_EQ(sink.Calls[4].LastUse, rawimage::DateTimeOf(at(10, 9)));
}

TEST(CardVehiclesUsed, CountAboveTheBufferIsBounded) {
    TCardImage card;
    TCFileDetailsRaw details;
    ASSERT_TRUE(DecodeCardFile(card.Build(), details));
    // Bytes 7 and 8 hold the number of vehicle records. At 31 bytes each, 65535 would run far past
    // the data, yet only the one real use may come out.
    details.ApplicationIdentification[7] = 0xFF; // 65535 records announced
    details.ApplicationIdentification[8] = 0xFF;
    TCFileData data;
    ReadCardVehiclesUsed(data, details.ApplicationIdentification, details.VehiclesUsed);
    EXPECT_EQ(data.VehicleUses.size(), 1u);
}

} // namespace
} // namespace qelm
