#include "tests/export/statistics/stat_fixture.h"
#include "evaluation/driver_event.h"
#include "platform/rtl/date_time.h"

namespace qelm::test {

TDriverDetailsData* TFakeDayModels::GetForReport(const std::string& key) {
    Loaded.push_back(key);
    if (Progress)
        Progress(50);
    if (OnLoaded)
        OnLoaded(int(Loaded.size()));
    auto it = FModels.find(key);
    return it != FModels.end() ? it->second.get() : nullptr;
}

void TStatFixture::SetUp() {
    TReportPdfFixture::SetUp();
    Stat.OnGetNow = [] { return EncodeDate(2015, 3, 20) + EncodeTime(14, 5, 6, 0); };
    Stat.OnGetDecimalSeparator = [] { return std::string("."); };
    Stat.OnGetDriverDetails = [this](const std::string& key) -> TDriverDetailsData* {
        auto it = DetailsByKey.find(key);
        return it != DetailsByKey.end() ? it->second.get() : nullptr;
    };
}

TDriverDetailsData& TStatFixture::DataDays(const std::string& key, int first, int last, int drivingMinutes) {
    TDriverDetailsData& details = Details(key);
    for (int day = first; day <= last; ++day)
        Day(key, day).DrivingMinutes = drivingMinutes;
    details.FirstCardDay = first - FirstDayNumber;
    details.LastCardDay = last - FirstDayNumber;
    return details;
}

TDriverEventData& TStatFixture::AddInfringement(const std::string& key, int dayNumber, int type,
                                                int severity) {
    TDriverEventData& e = Add(Day(key, dayNumber), 29, 600);
    e.InfringementType = std::uint8_t(type);
    e.InfringementSeverity = std::uint8_t(severity);
    return e;
}

int TStatFixture::Collect(bool ignoreNoData, int branchCount) {
    return CollectStatData(Stat, {ignoreNoData, branchCount, [this] { return Ticks += 100; }}, Models,
                           Observer);
}

void TStatFixture::PrintStat() {
    Orientation = Stat.StatisticKey == "AvgWrkDrv" ? 0 : 1;
    PrintWith([&](TPrintPreview& preview) { Stat.BuildPages(preview); });
}

} // namespace qelm::test
