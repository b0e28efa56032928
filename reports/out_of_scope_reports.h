#pragma once
// "Summary of out-of-scope-activities (Tacho off)": per driver from the card's data, or per
// vehicle from the driver slot of the vehicle unit's data, every activity recorded out of scope
// with an empty comment cell; each day opens with its own heading row.
#include <string>

namespace qelm {

class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;
class TVehicleData;
class TVehicleDetailsData;

void DrawDrvOff(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TDriverDetailsData& details);
void DrawVehOff(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TVehicleDetailsData& details);

} // namespace qelm
