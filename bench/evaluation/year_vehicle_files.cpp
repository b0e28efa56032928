/*
 * Generates vehicle unit downloads and serves them from memory in place of files on disk.
 * FillYearFiles builds one image per download and registers it under a name; a reader first asks
 * VehicleUnitFiles for the names of a vehicle, then fetches each image by name. All content
 * follows from the day number and the download's last day, so repeated runs see the same data.
 */
#include "bench/evaluation/year_vehicle_files.h"

#include "platform/rtl/date_time.h"
#include "tests/fixtures/vu_image_builder.h"

namespace qelm::bench {
namespace {

using test::ChangeWord;

// Seven more than DownloadStep, so each file repeats the last week of the one before it.
constexpr int DaysPerFile = 35;

std::uint32_t TimeRealOfDay(int dayNumber, int minute = 0, int second = 0) {
    return static_cast<std::uint32_t>((dayNumber - UnixDateDelta) * 86400 + minute * 60 + second);
}

// The words of the first slot come first; those marked true start again at minute 0 for the second
// slot. Within each slot the minutes must rise, since a word holds until the next one.
std::vector<std::uint16_t> DayWords(int dayNumber) {
    const int shift = (dayNumber % 5) * 15;
    return {ChangeWord(0, 0),
            ChangeWord(2, 300 + shift),
            ChangeWord(3, 330 + shift),
            ChangeWord(0, 600 + shift),
            ChangeWord(3, 645 + shift),
            ChangeWord(1, 870 + shift),
            ChangeWord(3, 900 + shift),
            ChangeWord(2, 1020 + shift),
            ChangeWord(0, 1050 + shift),
            ChangeWord(0, 0, true),
            ChangeWord(1, 330 + shift, true),
            ChangeWord(3, 870 + shift, true),
            ChangeWord(0, 1020 + shift, true)};
}

test::TVuDay Day(int dayNumber) {
    // Taken from the day number alone, so a day found in two overlapping files has the same
    // reading in both. Day 44200 starts at 180000 and ends at 180400.
    const auto odometer = static_cast<std::uint32_t>(100000 + (dayNumber % 1000) * 400);
    test::TVuCardInsertion driver;
    driver.Inserted = TimeRealOfDay(dayNumber, 290);
    driver.OdometerInserted = odometer;
    driver.Withdrawn = TimeRealOfDay(dayNumber, 1080);
    driver.OdometerWithdrawn = odometer + 400;
    // The copy shares times and odometer with the driver; only card number and slot differ.
    test::TVuCardInsertion coDriver = driver;
    coDriver.Card.Number = "DF00000222222001";
    coDriver.Slot = 1;
    return {TimeRealOfDay(dayNumber),
            odometer + 400,
            {driver, coDriver},
            DayWords(dayNumber),
            {{driver.Card, TimeRealOfDay(dayNumber, 295), 0, 0x0D, 1, odometer},
             {driver.Card, TimeRealOfDay(dayNumber, 1075), 1, 0x0D, 1, odometer + 400}},
            {}};
}

std::vector<std::uint8_t> VuFile(int lastDay) {
    test::TVuImageBuilder builder;
    test::TVuContents& c = builder.Contents;
    // The download is at 10:00 on the day after lastDay, so the last day in the file is complete.
    c.Overview.DownloadTime = c.Overview.CurrentTime = TimeRealOfDay(lastDay + 1, 600);
    for (int day = lastDay - DaysPerFile + 1; day <= lastDay; ++day)
        c.Days.push_back(Day(day));
    test::TVuEventsAndFaults events;
    // Every third day gets one event and one fault, 12 of each in 35 days.
    for (int day = lastDay - DaysPerFile + 1; day <= lastDay; day += 3) {
        events.Events.push_back(
            {0x05, 2, TimeRealOfDay(day, 700), TimeRealOfDay(day, 705), {}, {}, {}, {}, 0});
        events.Faults.push_back(
            {0x31, 1, TimeRealOfDay(day, 800), TimeRealOfDay(day, 810), {}, {}, {}, {}, 0});
    }
    c.EventsAndFaults = events;
    // Ten hours from 06:40 on the last day, one entry per minute. Speeds climb from 60 to 79 and
    // start over every 20 minutes; within a minute they are all equal.
    std::vector<test::TVuSpeedMinute> speed(600);
    for (std::size_t m = 0; m < speed.size(); ++m) {
        speed[m].Begin = TimeRealOfDay(lastDay, 400 + static_cast<int>(m));
        speed[m].Speeds.fill(static_cast<std::uint8_t>(60 + m % 20));
    }
    c.Speed = speed;
    return builder.Build();
}

} // namespace

// Any other vehicle has no files, which is an empty list and no error.
std::vector<std::string> TMemoryFiles::VehicleUnitFiles(const std::string& vehicleKey) const {
    return vehicleKey == YearVehicle ? Names : std::vector<std::string>{};
}

// The caller gets a copy of the image, or nullopt for an unknown name. The vehicle plays no part
// here.
std::optional<std::vector<std::uint8_t>>
TMemoryFiles::ReadVehicleUnitFile(const std::string& fileName) const {
    const auto found = Images.find(fileName);
    return found != Images.end() ? std::optional(found->second) : std::nullopt;
}

bool TMemoryFiles::VehicleUnitFileExists(const std::string& fileName) const {
    return Images.contains(fileName);
}

int FirstYearDownload() {
    return static_cast<int>(EncodeDate(2021, 1, 4));
}

// Meant for an empty TMemoryFiles: a second call would list the names again, while the images
// would just be replaced. Thirteen files span 12 * 28 + 35 = 371 days.
void FillYearFiles(TMemoryFiles& files, int count) {
    for (int file = 0; file < count; ++file) {
        const std::string name = "M_" + std::to_string(file) + ".ddd";
        files.Names.push_back(name);
        files.Images[name] = VuFile(FirstYearDownload() + file * DownloadStep);
    }
}

} // namespace qelm::bench
