#pragma once

// The owner of the archive: creates the archive tables as shared globals, relays their events,
// loads them in a fixed order with one overall progress value and starts the folder rescans.

#include <functional>

namespace qelm {

class TCompanyData;
class TDriverData;
class TVehicleData;

class TXeltDataProvider {
public:
    TXeltDataProvider();
    ~TXeltDataProvider();
    TXeltDataProvider(const TXeltDataProvider&) = delete;
    TXeltDataProvider& operator=(const TXeltDataProvider&) = delete;

    void ReloadCompanies();
    // Loads every table; the branch table must be loaded already. An error of a table passes to
    // the caller after the final progress report and OnLoadEnd.
    void LoadAll();
    void ScanCFiles();
    void ScanMFiles();
    // Raises OnProgress with stage -1 when the value differs from the last one raised here.
    void SetProgress(int percent);

    int LastProgress = -1;

    std::function<void(TDriverData&)> OnDriverAdded;
    std::function<void(TDriverData&)> OnDriverChanged;
    std::function<void(TDriverData&)> OnDriverFilesChanged;
    std::function<void(TVehicleData&)> OnVehicleAdded;
    std::function<void(TVehicleData&)> OnVehicleChanged;
    std::function<void(TCompanyData&)> OnCompanyAdded;
    std::function<void(TXeltDataProvider&)> OnAnniversariesChanged;
    std::function<void(TXeltDataProvider&)> OnDueDatesChanged;
    std::function<void(int count)> OnCScanCount;
    std::function<void()> OnCScanDone;
    std::function<void(int percent)> OnCScanProgress;
    std::function<void(int count)> OnMScanCount;
    std::function<void()> OnMScanDone;
    std::function<void(int percent)> OnMScanProgress;
    std::function<void(TXeltDataProvider&)> OnLoadStart;
    std::function<void(TXeltDataProvider&)> OnLoadEnd;
    // Percent 0..100 and the stage 1..7 of the load, -1 for a value within a stage.
    std::function<void(int percent, int stage)> OnProgress;

private:
    void WireEvents();
    void ReportStage(int percent, int stage);
    // A table's own percentage mapped into the overall one.
    std::function<void(int)> Relay(int divisor, int offset);
};

} // namespace qelm
