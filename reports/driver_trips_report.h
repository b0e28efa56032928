#pragma once
// "Trips of the driver": per driver every vehicle use of the period from card insertion to
// removal, with odometers, duration, driving time, distance and average speed (landscape).
#include <string>

namespace qelm {

class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;

void DrawDrvTours(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                  const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                  const TDriverDetailsData& details);

} // namespace qelm
