#pragma once
// The Excel workbook runs and the printed export report of the export wizard. The wizard hands
// each run what it chose and how to report progress; the runs know nothing of its widgets.
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TDriverDetailsData;
class TVehicleDetailsData;
class TExportInfo;
struct TExportFileInfo;
class TPrintPreview;

// What a workbook run takes from the wizard and how it talks back to it.
struct TWorkbookRun {
    std::string Kind;              // the export kind code, "XlsDrvSum" ... "XlsCmpVeh"
    std::vector<std::string> Keys; // chosen driver or vehicle keys, or branch ids, in list order
    int FromDay = 0;               // the period in whole days, FromDay <= ToDay
    int ToDay = 0;
    // The load bar of the current subject (0..100).
    std::function<void(int percent)> OnLoadProgress;
    // Subject index of count starts loading; name is the driver's names or the registration.
    std::function<void(int index, int count, const std::string& name)> OnSubject;
    // True once the user pressed Cancel.
    std::function<bool()> StopRequested;
    // The error box over the wizard (text 2692 and the like).
    std::function<void(const std::string& message)> ShowError;
    // The evaluated model of a driver over the period; empty: the driver detail cache.
    std::function<TDriverDetailsData*(const std::string& key, int fromDay, int toDay)> LoadDriver;
    // The evaluated model of a vehicle over the period; empty: the vehicle detail cache.
    std::function<TVehicleDetailsData*(const std::string& key, int fromDay, int toDay)> LoadVehicle;
    // The options of the vehicle activities sheet; activities are always listed.
    bool ExportOdometers = false;
    bool ExportFerryTrain = false;
    bool ExportCardEvents = false;
    bool ExportFaults = false;
};

// 0 when every subject was handled, 9 when the file could not be created or saved at the start,
// -1 for a wrong kind, a missing detail cache, a stop or a sheet that could not be saved, -2 when
// the workbook was written but none of its subjects has data in the period.
int ExportDriverWorkbook(const TWorkbookRun& run, const std::string& fileName);
int ExportVehicleWorkbook(const TWorkbookRun& run, const std::string& fileName);
// The branch master-data kinds; true when the workbook was saved.
bool ExportBranchWorkbook(const TWorkbookRun& run, const std::string& fileName);

// Draws the export report of the last authority export: the selection model and the collected
// vehicle unit files (their covered periods may have been cut to the export period).
void BuildExportReportPages(TPrintPreview& preview, const TExportInfo& info,
                            const std::vector<const TExportFileInfo*>& vuFiles);

} // namespace qelm
