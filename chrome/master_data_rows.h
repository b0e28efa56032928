#pragma once
// The rows of the master data form of a driver or a vehicle: group headings and
// label/value rows with their field codes, values as they are shown.
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TVehicleData;

struct TMasterRow {
    int Code = 0;  // the field code of a value row; 0 for a heading
    int Label = 0; // text number of the label or heading; 0 for the remark
    std::string Value;
};

inline constexpr int DriverEmailCode = 19;
inline constexpr int DriverRemarkCode = 32;
inline constexpr int VehicleRemarkCode = 34;

std::vector<TMasterRow> DriverMasterRows(const TDriverData& driver);
std::vector<TMasterRow> VehicleMasterRows(const TVehicleData& vehicle);

} // namespace qelm
