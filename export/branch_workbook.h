#pragma once
// The master data of drivers or vehicles branch by branch: one sheet per branch, one row per
// driver or vehicle.
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TVehicleData;

std::string EmploymentStatusText(int status);
std::string VehicleTypeText(int type);

class TCompanyListExportData {
public:
    explicit TCompanyListExportData(std::vector<std::string> branchIds) : BranchIds(std::move(branchIds)) {}
    static TCompanyListExportData CreateForBranch(const std::string& branchId) {
        return TCompanyListExportData({branchId});
    }

    // True when the workbook was saved.
    bool ExportDrivers(const std::string& fileName);
    bool ExportVehicles(const std::string& fileName);

    std::vector<std::string> BranchIds;
    // The branch being written: its active drivers sorted by name, ignoring case, or its vehicles.
    std::vector<TDriverData*> Drivers;
    std::vector<TVehicleData*> Vehicles;

private:
    void CollectDrivers(const std::string& branchId);
    void CollectVehicles(const std::string& branchId);
};

// The master data of the branch's drivers (or vehicles) written into the workbook; true when saved.
bool ExportBranchMasterData(const std::string& branchId, bool drivers, const std::string& file);
// Tests answer the window in its place while set.
extern std::function<decltype(ExportBranchMasterData)> ExportBranchMasterDataRunner;

} // namespace qelm
