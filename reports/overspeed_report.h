#pragma once
// "Vehicle overspeedings": per vehicle the overspeeding events of the period, grouped by the card
// in the driver slot, with duration and maximum and average speed.
#include <string>

namespace qelm {

class TCompanyData;
class TPrintPreview;
class TReportData;
class TVehicleData;
class TVehicleDetailsData;

void DrawVehSpd(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                const std::string& timeZoneCaption, const TCompanyData* branch,
                const TVehicleDetailsData& details);

// The driver of a card key: "Surname, first names", or "Unknown driver" with the card number of
// a real card.
std::string OverspeedDriverText(const std::string& driverKey);

} // namespace qelm
