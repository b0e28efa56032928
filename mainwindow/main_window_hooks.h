#pragma once
// The windows of higher folders that the main window opens. The program entry fills these in at
// start; each one left empty answers as if the user had cancelled, so the main window and its
// tests run without those folders.
#include "mainwindow/folder_import.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

struct TIntervalChoice;
class TCompanyData;
class TDriverData;
class TVehicleData;

// What a confirmed options dialog asks the main window to redo.
struct TOptionsOutFlags {
    bool DataLocationChanged = false;
    bool DriverViewsChanged = false;
    bool VehicleViewsChanged = false;
};

class TPrintPreview;

// Draws the pages of a printout into the preview, starting further pages itself.
using TPageBuilder = std::function<void(TPrintPreview& preview)>;

// The assignment question's events around and for each record it gives a branch.
struct TAssignEvents {
    std::function<void()> BeginUpdate;
    std::function<void()> EndUpdate;
    std::function<void(TDriverData&)> DriverAssigned;
    std::function<void(TVehicleData&)> VehicleAssigned;
};

struct TMainWindowHooks {
    // The outdated-files check in its mode (0 ask, 1 keep, 2 delete, 3 move); true when files
    // were deleted or moved.
    std::function<bool(QWidget* owner, int mode, bool selfEmployedDriver)> HandleOutdatedFiles;
    // The first-run wizard; true when it was finished.
    std::function<bool(QWidget* owner)> ExecuteConfigWizard;
    // The options dialog on that start page; true when confirmed.
    std::function<bool(QWidget* owner, int startPage, TOptionsOutFlags& flags)> ExecuteOptions;
    // The import window over the files; onImported follows each import with its counts. Hands
    // back the archive files made, with their kinds, and the imported sources.
    std::function<void(QWidget* owner, const std::vector<std::string>& files,
                       const std::function<void(int cardCount, int vuCount)>& onImported,
                       std::vector<TKindedFile>& archived, std::vector<std::string>& sources)>
        ExecuteImport;
    // Whether the files imported from a download key are deleted there.
    std::function<bool(QWidget* owner, int value)> AskDeleteKeyFiles;
    std::function<void(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey)>
        ExecuteExport;
    std::function<void(QWidget* owner)> ExecuteStatistics;
    std::function<void(QWidget* owner)> ExecuteAbout;
    // Shows the time calculator when hidden, hides it when shown.
    std::function<void()> ToggleCalculator;
    // The period dialog over the choice; true when confirmed, the choice then rewritten as a whole.
    std::function<bool(QWidget* owner, TIntervalChoice& choice)> ExecuteIntervalForm;
    // Whether the inserted card of a driver downloaded `days` ago is archived now.
    std::function<bool(QWidget* owner, int days)> AskSaveCard;
    // The transient notification at the owner's bottom-right corner.
    std::function<void(const std::string& text, QWidget* owner)> ShowNotification;
    // The print preview over the pages in that orientation (0 portrait, 1 landscape); nothing while
    // a preview is open.
    std::function<void(QWidget* owner, const std::function<void(TPrintPreview& preview)>& buildPages,
                       std::uint8_t orientation)>
        ExecutePrintPreview;
    // The branch editor over `branch`, or over a new one when it is nullptr, which comes back in
    // `created` for the caller to add; `prefill` takes the own firm's data. True when confirmed.
    std::function<bool(QWidget* owner, TCompanyData* branch, bool prefill,
                       std::unique_ptr<TCompanyData>& created)>
        ExecuteEditBranch;
    // The pickers of active records without branch; true when confirmed, the ticked keys in `keys`.
    std::function<bool(QWidget* owner, std::vector<std::string>& keys)> ExecuteAssignDrivers;
    std::function<bool(QWidget* owner, std::vector<std::string>& keys)> ExecuteAssignVehicles;
    // The question after an import over its new records; true when confirmed.
    std::function<bool(QWidget* owner, const std::vector<std::string>& driverKeys,
                       const std::vector<std::string>& vehicleKeys, const TAssignEvents& events)>
        ExecuteAskAssign;
    // The master data of the branch's drivers (or vehicles) written into the workbook; true when saved.
    std::function<bool(const std::string& branchId, bool drivers, const std::string& file)>
        ExportBranchWorkbook;
};

TMainWindowHooks& MainWindowHooks();

} // namespace qelm
