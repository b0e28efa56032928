#pragma once
// The details caption bars' links to other records: a record's branch, the vehicles a driver
// drove and the drivers of a vehicle, and the driver's attestations and licence checks.

#include <functional>
#include <string>

namespace qelm {

class TDetailCommands;
class TDriverData;
class TWindowPages;
struct TMainWindowControls;

// What the links open on the window.
struct TCaptionBarLinkCalls {
    // The branch's row, then the driver's or vehicle's row on its details tab.
    std::function<void(const std::string& id, const std::string& driverKey, const std::string& vehicleKey)>
        GoToBranch;
    std::function<void(TDriverData* driver)> ShowLicenceChecks;
};

void WireCaptionBarLinks(const TMainWindowControls& controls, TDetailCommands& details, TWindowPages& pages,
                         TCaptionBarLinkCalls calls);

} // namespace qelm
