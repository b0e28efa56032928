/*
 * Collects the results behind a statistics printout. CollectStatData empties the old results and
 * starts a TStatWalk, which takes the request's drivers one by one, fetches the day model of each
 * and, by the mode derived from the statistic key, adds counts to a driver, branch or company
 * result or builds a driver's weekly averages. The walk writes straight into the shared TStatData
 * and returns a page estimate. Day models come through TStatDayModels, whose progress hook is
 * attached only during the walk.
 */
#include "export/stat_data.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/profiles_data.h"
#include "evaluation/driver_details.h"
#include "evaluation/driver_details_list.h"
#include "platform/rtl/date_time.h"
#include "startup/tacho_time.h"
#include "startup/text_tools.h"
#include <chrono>
#include <thread>

namespace qelm {

namespace {

enum class TStatMode { None, Driver, Branch, Company, DriverHours, BranchHours };

// The Inf561 and InfAll keys share a mode because the walk collects the same for both. With any
// other key the drivers are still walked, but nothing is stored.
TStatMode ModeOf(const std::string& key) {
    if (key == "Inf561Drv" || key == "InfAllDrv")
        return TStatMode::Driver;
    if (key == "Inf561Zwg" || key == "InfAllZwg")
        return TStatMode::Branch;
    if (key == "Inf561Cmp" || key == "InfAllCmp")
        return TStatMode::Company;
    if (key == "AvgWrkDrv")
        return TStatMode::DriverHours;
    if (key == "AvgWrkZwg")
        return TStatMode::BranchHours;
    return TStatMode::None;
}

int ProfileWeeks(const TDriverData* driver) {
    const TProfilesData* profile = driver ? driver->Profile() : nullptr;
    return profile ? profile->AverageWeeks : 16;
}

// One run of the collection over the request's drivers.
class TStatWalk {
public:
    TStatWalk(TStatData& stat, const TStatCollectInput& input, TStatDayModels& models,
              const TLoadObserver& observer)
        : FStat(stat), FInput(input), FModels(models), FObserver(observer), FMode(ModeOf(stat.StatisticKey)) {
    }

    int Run() {
        FStart = Tick();
        if (FMode == TStatMode::Company) {
            // The company result is created before the walk, so it exists, and counts as one page,
            // even when no driver has data.
            FCompany = Append(2, {});
            FCompany->BranchCount = FInput.BranchCount;
        }
        // The cache reports to the walk only while it lasts.
        FModels.SetProgress([this](int percent) { Progress(percent); });
        // The hook captures this walk, a temporary object. The destructor detaches it on every way
        // out, the early return on cancel and exceptions included.
        struct TDetach {
            TStatDayModels& Models;
            ~TDetach() { Models.SetProgress(nullptr); }
        } detach{FModels};
        const int count = FStat.Drivers.Count();
        for (int i = 0; i < count; ++i) {
            CollectDriver(FStat.Drivers[i], i, count);
            // A cancel skips the minimum waiting time and leaves the results gathered so far in
            // the request.
            if (FObserver.Cancelled && FObserver.Cancelled())
                return FEstimate;
            Progress(100);
        }
        WaitOutMinimum();
        return FEstimate;
    }

private:
    std::int64_t Tick() const { return FInput.Tick ? FInput.Tick() : 0; }

    void Progress(int percent) const {
        if (FObserver.OnRecordProgress)
            FObserver.OnRecordProgress(percent);
    }

    void WaitOutMinimum() const {
        Progress(100);
        // Without a tick source there is no wait. Otherwise a short run keeps reporting 100
        // percent about every 5 ms until 300 ms have passed since the start.
        while (FInput.Tick && Tick() - FStart < StatMinimumMilliseconds) {
            Progress(100);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    TStatInfData* Append(std::uint8_t kind, const std::string& key) {
        FStat.InfringementResults.push_back(std::make_unique<TStatInfData>(kind, key));
        ++FEstimate;
        // The pointer stays valid while the list grows, because the vector moves the unique_ptrs
        // and not the results; FCompany depends on this.
        return FStat.InfringementResults.back().get();
    }

    TStatInfData* BranchResult(const std::string& id) {
        for (const auto& result : FStat.InfringementResults)
            if (result->Kind == 1 && result->BranchId == id)
                return result.get();
        // The first counted driver of a branch creates its result, later ones find it by id.
        return Append(1, id);
    }

    void CollectDriver(const std::string& key, int index, int count) {
        TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
        if (FObserver.OnRecordStart)
            FObserver.OnRecordStart(index, count, driver ? driver->FirstNames + " " + driver->Surname : "");
        if (!driver)
            return;
        // The period must be set before the data check below. With ToDay 1000 and 16 weeks FromDay
        // becomes 889, which makes 112 days with both ends. The value of the last driver found
        // stays in the request.
        if (FMode == TStatMode::BranchHours)
            FStat.FromDay = FStat.ToDay - 7 * ProfileWeeks(driver) + 1;
        const TDriverDetailsData* model = FModels.GetForReport(key);
        const bool hasData = model && (model->OverlapsPeriod(FStat.FromDay, FStat.ToDay) ||
                                       model->HasDataIn(FStat.FromDay, FStat.ToDay));
        if (hasData || !FInput.IgnoreNoData)
            Count(*driver, model);
    }

    void Count(TDriverData& driver, const TDriverDetailsData* model) {
        TStatInfData* result = nullptr;
        switch (FMode) {
        case TStatMode::BranchHours:
            // The grid is computed when it is printed.
            FEstimate = 1;
            return;
        case TStatMode::DriverHours:
            CountWeeks(driver, model);
            return;
        case TStatMode::Driver:
            result = Append(0, driver.Key);
            break;
        case TStatMode::Branch:
            result = BranchResult(driver.CompanyId());
            break;
        case TStatMode::Company:
            result = FCompany;
            break;
        case TStatMode::None:
            return;
        }
        // The result has been created by now, so a driver without a model can still leave an empty
        // one, but does not raise DriverCount.
        if (!model)
            return;
        result->AddDays(&driver, *model, FStat.ToDay, FStat.FromDay);
        ++result->DriverCount;
    }

    void CountWeeks(TDriverData& driver, const TDriverDetailsData* model) {
        FStat.AverageResults.push_back(std::make_unique<TStatAvgData>(driver.Key));
        if (!model)
            return;
        // 60 week rows to a page.
        const int weeks = FStat.AverageResults.back()->Build(&driver, *model, FStat.ToDay, FStat.FromDay);
        // Rounded up to whole pages: 60 weeks take one, 61 take two.
        FEstimate += weeks / 60 + (weeks % 60 != 0 ? 1 : 0);
    }

    TStatData& FStat;
    const TStatCollectInput& FInput;
    TStatDayModels& FModels;
    const TLoadObserver& FObserver;
    const TStatMode FMode;
    TStatInfData* FCompany = nullptr;
    int FEstimate = 0;
    std::int64_t FStart = 0;
};

} // namespace

int StatWorkMinutes(const TDriverDetailsData& details, int dayNumber) {
    const TDriverDay* day = details.Days.Find(dayNumber);
    return day ? day->DrivingMinutes + day->WorkMinutes + day->LeaveCredit + day->SickCredit : 0;
}

void TStatAvgData::Clear() {
    AverageWeeks = 0;
    Weeks.clear();
}

int TStatAvgData::Build(const TDriverData* driver, const TDriverDetailsData& details, int toDay,
                        int fromDay) {
    // A week is stored when the walk enters the next one, which is why the walk runs on past
    // toDay.
    Weeks.clear();
    AverageWeeks = ProfileWeeks(driver);
    if (toDay + 6 >= fromDay) {
        // Starting AverageWeeks weeks early makes the first step add that many empty entries: for
        // 16 weeks 15 from the inner loop and one from the line after it. The averages need them
        // as a lead-in.
        int previous = StartOfWeek(fromDay) - 7 * AverageWeeks;
        int week = -1;
        int sum = 0;
        for (int d = fromDay; d <= toDay + 6; ++d) {
            if (WeekOfTheYear(d) != week || d - previous > 7) {
                // Weeks that the walk jumped over are weeks without work.
                const int monday = StartOfWeek(d);
                const int skipped = (monday - StartOfWeek(previous)) / 7;
                for (int k = skipped - 1; k >= 1; --k)
                    Weeks.emplace_back(monday - 7 * k, 0);
                Weeks.emplace_back(monday - 7, sum);
                week = WeekOfTheYear(d);
                sum = 0;
            }
            previous = d;
            // Days after toDay that lie in its week count towards that week.
            sum += StatWorkMinutes(details, d);
        }
    }
    // Guards the division and the look-back below; the entries already built stay in Weeks.
    if (AverageWeeks < 1)
        return 0;
    // A sliding window: each step adds the new week and drops the one AverageWeeks back. With 2
    // weeks and minutes 0, 0, 2400, 3000, 1800 the sums from index 2 are 2400, 5400 and 4800, the
    // averages 1200, 2700 and 2400. The first real weeks are thus divided by the full number too.
    for (std::size_t i = std::size_t(AverageWeeks); i < Weeks.size(); ++i) {
        Weeks[i].RunningSum =
            Weeks[i - 1].RunningSum + Weeks[i].Minutes - Weeks[i - std::size_t(AverageWeeks)].Minutes;
        Weeks[i].Average = Weeks[i].RunningSum / AverageWeeks;
    }
    return int(Weeks.size());
}

TStatData::TStatData() {
    Clear();
}

void TStatData::Clear() {
    Drivers.Clear();
    Branches.Clear();
    InfringementResults.clear();
    AverageResults.clear();
    StatisticKey.clear();
    FromDay = ToDay = 0;
}

void TStatData::AddDriver(TDriverData& driver) {
    Drivers.AddObject(driver.Surname + driver.FirstNames, &driver);
}

double TStatData::Now() const {
    // The qualifier is needed: a bare Now() would find this member and call itself without end.
    return OnGetNow ? OnGetNow() : qelm::Now();
}

double TStatData::GetPrintDate() const {
    return Now();
}

std::string TStatData::DecimalMark() const {
    return OnGetDecimalSeparator ? OnGetDecimalSeparator() : DecimalSeparator();
}

bool TCacheDayModels::Available() const {
    return DriverDetailsList != nullptr;
}

TDriverDetailsData* TCacheDayModels::GetForReport(const std::string& driverKey) {
    return DriverDetailsList ? DriverDetailsList->GetForReport(driverKey) : nullptr;
}

void TCacheDayModels::SetProgress(std::function<void(int percent)> hook) {
    if (!DriverDetailsList)
        return;
    // The cache reports two arguments; the first is dropped, as the hook takes only the
    // percentage.
    if (hook)
        DriverDetailsList->OnReportProgress = [hook](const std::string&, int percent) { hook(percent); };
    else
        DriverDetailsList->OnReportProgress = nullptr;
}

int CollectStatData(TStatData& stat, const TStatCollectInput& input, TStatDayModels& models,
                    const TLoadObserver& observer) {
    // Cleared before the checks, so that a request that cannot run does not keep results of an
    // earlier one.
    stat.InfringementResults.clear();
    stat.AverageResults.clear();
    if (!models.Available() || stat.Drivers.IsEmpty())
        return 0;
    return TStatWalk(stat, input, models, observer).Run();
}

} // namespace qelm
