#pragma once
// The report kinds of the wizard: the items of its kind list, the texts of each code, the
// orientation of each kind and its pages in order.
#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

// "2Drv" heading, "1AttAct" entry, "2" separator; 26 items.
const std::vector<std::string>& ReportKindItems();

std::string ReportListCaption(const std::string& code);
std::string ReportTitle(const std::string& code);
std::string ReportHint(const std::string& code);
// 1 for the landscape kinds, 0 for the others.
std::uint8_t ReportOrientation(const std::string& code);

namespace wizard_page {
enum : int {
    Kind = 0,
    Drivers = 1,
    Vehicles = 2,
    TwoWeeks = 3,
    AttestPeriod = 4,
    AttestCompany = 5,
    Days = 6,
    LoadDrivers = 7,
    Period = 8,
    LoadVehicles = 9,
    AttestLanguages = 10,
    InfKinds = 11,
    Months = 12,
    AttestDriver = 13,
    Branches = 14,
    CardOverview = 15,
    Print = -1,
};
}

// The page after a page in the flow of the key; wizard_page::Print ends the run. Branch kinds go
// to page 14 (the single-branch shortcut is the form's); attestation pages past 4 are the form's.
int NextReportPage(const std::string& key, int page);
int BackReportPage(const std::string& key, int page);

} // namespace qelm
