/*
 * Generates the card images of one driver from day numbers alone, so every run gives the same
 * bytes. FiveYearCardFiles picks the last day of each download, CardFile fills the days before it
 * and hands them to the image builder, and WriteFiveYearCardFiles puts the results on disk.
 */
#include "bench/evaluation/five_year_card_files.h"

#include "platform/rtl/date_time.h"
#include "tests/fixtures/card_image_builder.h"

#include <fstream>
#include <string>

namespace qelm {

namespace {

using test::ChangeWord;

constexpr int Files = 20;
constexpr int DaysPerFile = 120;
// Shorter than DaysPerFile, so neighbouring files share 29 days and leave no gap.
constexpr int DownloadStep = 91;

// Turns a day number and a minute of the day into seconds since 1970: minute 290 is 04:50.
std::uint32_t TimeRealOfDay(int dayNumber, int minute = 0) {
    return static_cast<std::uint32_t>((dayNumber - UnixDateDelta) * 86400 + minute * 60);
}

// A working day: rest, work, driving with breaks, work, rest; every seventh day off.
std::vector<std::uint16_t> DayWords(int dayNumber) {
    if (dayNumber % 7 == 0)
        return {ChangeWord(0, 0)};
    // Each word holds until the next one begins. With shift 0, code 3 runs from 330 to 600, 645 to
    // 870 and 900 to 1020, 615 minutes in all; a shift moves these blocks without changing their
    // length.
    const int shift = (dayNumber % 5) * 15;
    return {ChangeWord(0, 0),           ChangeWord(2, 300 + shift),  ChangeWord(3, 330 + shift),
            ChangeWord(0, 600 + shift), ChangeWord(3, 645 + shift),  ChangeWord(1, 870 + shift),
            ChangeWord(3, 900 + shift), ChangeWord(2, 1020 + shift), ChangeWord(0, 1050 + shift)};
}

std::vector<std::uint8_t> CardFile(int lastDay) {
    test::TCardImageBuilder builder;
    test::TCardContents& c = builder.Contents;
    c.CardValidityBegin = test::TimeRealOf(2015, 1, 1);
    c.CardExpiryDate = test::TimeRealOf(2030, 1, 1);
    c.ActivityStructureLength = 13776;
    c.VehicleRecords = 200;
    c.PlaceRecords = 112;
    for (int day = lastDay - DaysPerFile + 1; day <= lastDay; ++day) {
        c.Days.push_back({TimeRealOfDay(day), 1, 250, DayWords(day)});
        // A day off keeps its day record but gets no vehicle or place.
        if (day % 7 == 0)
            continue;
        const auto odometer = static_cast<std::uint32_t>(100000 + (day - lastDay + 2000) * 250);
        c.Vehicles.push_back({odometer, odometer + 250, TimeRealOfDay(day, 290), TimeRealOfDay(day, 1080),
                              0x0D, 1, "B AB " + std::to_string(day % 3), 1});
        c.Places.push_back({TimeRealOfDay(day, 295), 0, 0x0D, 1, odometer});
    }
    // Of 120 days 17 or 18 are off, so there are at most 103 records and neither limit cuts. With
    // more days per file the oldest records would go, as they stand in front.
    if (c.Vehicles.size() > 200)
        c.Vehicles.erase(c.Vehicles.begin(), c.Vehicles.end() - 200);
    if (c.Places.size() > 112)
        c.Places.erase(c.Places.begin(), c.Places.end() - 112);
    return builder.Build();
}

} // namespace

std::vector<std::vector<std::uint8_t>> FiveYearCardFiles() {
    const int firstDay = static_cast<int>(EncodeDate(2016, 1, 4));
    std::vector<std::vector<std::uint8_t>> files;
    // Counting down puts the latest download first: i = 19 ends 1849 days after firstDay, i = 0
    // ends 120 days after it.
    for (int i = Files - 1; i >= 0; --i)
        files.push_back(CardFile(firstDay + DaysPerFile + i * DownloadStep));
    return files;
}

void WriteFiveYearCardFiles(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "C_Files";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(dataFolder / "Data");
    int n = 0;
    for (const auto& bytes : FiveYearCardFiles())
        std::ofstream(folder / ("C_" + std::to_string(++n) + ".DDD"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace qelm
