/*
 * Fills a TReportData with the report key, orientation, driver and dates or intervals of one
 * driver report. The command-driven jobs first derive a period from today's day number and go
 * ahead only if the driver's details hold a day in it; otherwise the caller gets a text to show.
 * The functions append to the job's driver list, so a job that already has drivers keeps them.
 */
#include "reports/driver_report_jobs.h"
#include "archive/drivers_table.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {

struct TCommandJob {
    const char* Key;
    std::uint8_t Orientation;
};

TCommandJob JobOf(TDriverReportCommand command) {
    switch (command) {
    case TDriverReportCommand::Week:
        return {"DrvSumWek", 1};
    case TDriverReportCommand::Month:
        return {"DrvShifts", 1};
    // Leaves the switch for the return below, which also serves as the result for a value outside
    // the enumeration.
    case TDriverReportCommand::RecentInfringements:
        break;
    }
    return {"DrvInf", 0};
}

} // namespace

TDayPeriod DriverReportPeriod(TDriverReportCommand command, int today) {
    switch (command) {
    case TDriverReportCommand::Week:
        return LastWeekPeriod(today);
    case TDriverReportCommand::Month:
        return ShiftMonthPeriod(today);
    case TDriverReportCommand::RecentInfringements:
        break;
    }
    return Recent28DaysPeriod(today);
}

// Both ends of the period count, and one day found is enough. A period whose end lies before its
// start gives false.
bool HasAnalysableData(const TDriverDetailsData& details, TDayPeriod period) {
    for (int day = period.FromDay; day <= period.ToDay; ++day)
        if (details.Days.Find(day))
            return true;
    return false;
}

std::string NoAnalysableDataText(TDayPeriod period) {
    return Format(LangText(2895), FormatDateTime(DateFormatText, period.FromDay),
                  FormatDateTime(DateFormatText, period.ToDay));
}

// On false only noDataText is set and the job stays untouched; on true noDataText keeps its old
// content.
bool MakeDriverReportJob(TDriverReportCommand command, const std::string& driverKey,
                         const TDriverDetailsData& details, int today, TReportData& job,
                         std::string& noDataText) {
    const TDayPeriod period = DriverReportPeriod(command, today);
    if (!HasAnalysableData(details, period)) {
        noDataText = NoAnalysableDataText(period);
        return false;
    }
    const TCommandJob kind = JobOf(command);
    job.ReportKey = kind.Key;
    job.Orientation = kind.Orientation;
    // The key is added even when the table is missing; the driver object is then null.
    job.Drivers.AddObject(driverKey, DriversTable ? DriversTable->Find(driverKey) : nullptr);
    job.FromDate = period.FromDay;
    job.ToDate = period.ToDay;
    // The other commands leave the flag as the caller's job had it.
    if (command == TDriverReportCommand::RecentInfringements)
        job.SkipNoInfringements = false;
    return true;
}

void MakeAttestationJob(const std::string& driverKey, TDriverData* driver, TIntervalList intervals,
                        TReportData& job) {
    job.ReportKey = "AttAct";
    job.Orientation = 0;
    job.Drivers.AddObject(driverKey, driver);
    job.Intervals = std::move(intervals);
    // The job gets at least one interval: an empty list is replaced by a single one of 0 to 0.
    if (job.Intervals.empty())
        job.Intervals.push_back(std::make_unique<TInterval>(0, 0));
}

// An empty key, a missing table or an unknown driver returns false before anything is written to
// the job.
bool MakeCardOverviewJob(const std::string& driverKey, double referenceDate, TReportData& job) {
    TDriverData* driver = driverKey.empty() || !DriversTable ? nullptr : DriversTable->Find(driverKey);
    if (!driver)
        return false;
    job.ReportKey = "CrdOvv";
    job.Orientation = 1;
    job.Drivers.AddObject(driverKey, driver);
    job.ReferenceDate = referenceDate;
    return true;
}

} // namespace qelm
