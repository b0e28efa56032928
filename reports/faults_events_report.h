#pragma once
// "Tachograph faults and events": per vehicle the faults and events the vehicle unit recorded in
// the period, with start, duration and description.
#include <string>

namespace qelm {

class TCompanyData;
class TPrintPreview;
class TReportData;
class TVehicleData;
class TVehicleDetailsData;

void DrawVehError(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                  const std::string& timeZoneCaption, const TCompanyData* branch,
                  const TVehicleDetailsData& details);

} // namespace qelm
