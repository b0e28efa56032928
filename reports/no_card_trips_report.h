#pragma once
// "Trips of a vehicle without a valid driver card": per vehicle the events of driving without an
// appropriate card and the driving of the driver slot without a card, with their totals.
#include <string>

namespace qelm {

class TCompanyData;
class TPrintPreview;
class TReportData;
class TVehicleData;
class TVehicleDetailsData;

void DrawVehNoCard(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                   const std::string& timeZoneCaption, const TCompanyData* branch,
                   const TVehicleDetailsData& details);

} // namespace qelm
