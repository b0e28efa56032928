#pragma once
// "Summary ferry/train": per driver the numbered ferry and train crossings of the period, with
// empty columns for the receipt that proves each one.
#include <string>

namespace qelm {

class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;

void DrawDrvZug(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TDriverDetailsData& details);

} // namespace qelm
