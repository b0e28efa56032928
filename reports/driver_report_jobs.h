#pragma once
// The jobs of the driver page's report menu and of the card summary printed after a card was
// archived, built for a given today without any window.
#include "evaluation/interval.h"
#include "reports/report_periods.h"
#include <string>

namespace qelm {

class TDriverData;
class TDriverDetailsData;
class TReportData;

enum class TDriverReportCommand { Week, Month, RecentInfringements };

TDayPeriod DriverReportPeriod(TDriverReportCommand command, int today);
// True when a day of the period holds an entry in the day model.
bool HasAnalysableData(const TDriverDetailsData& details, TDayPeriod period);
// "There is no analyzable data in the period from %s to %s." with the two dates.
std::string NoAnalysableDataText(TDayPeriod period);

// Fills the job for the driver; false, the job untouched and noDataText set, when the period
// holds no data.
bool MakeDriverReportJob(TDriverReportCommand command, const std::string& driverKey,
                         const TDriverDetailsData& details, int today, TReportData& job,
                         std::string& noDataText);
// The attestation of the shown driver for the periods chosen in its activity tree; none chosen
// gives one empty period.
void MakeAttestationJob(const std::string& driverKey, TDriverData* driver, TIntervalList intervals,
                        TReportData& job);
// The card data summary of a just-read card; false for an empty or unknown key.
bool MakeCardOverviewJob(const std::string& driverKey, double referenceDate, TReportData& job);

} // namespace qelm
