#pragma once
// The windows of higher folders that the main window opens. The program entry fills these in at
// start; each one left empty answers as if the user had cancelled, so the main window and its
// tests run without those folders.
#include "acquisition/signature_check.h"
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
class TVehicleDetailsData;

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
    // The statistics wizard with the driver and vehicle of the lists preselected, then its printout.
    std::function<void(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey)>
        ExecuteStatistics;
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
    // The driver editor over a driver, or over a new manual one (for the branch, when given) handed
    // back in `created`; true when confirmed, false at once while an editor is open.
    std::function<bool(QWidget* owner, TDriverData* driver, const TCompanyData* branch,
                       std::unique_ptr<TDriverData>& created)>
        ExecuteEditDriver;
    std::function<bool(QWidget* owner, TVehicleData* vehicle, const TCompanyData* branch,
                       std::unique_ptr<TVehicleData>& created)>
        ExecuteEditVehicle;
    // The comment dialog over the text; true when confirmed with a changed text, which it then holds.
    std::function<bool(QWidget* owner, std::string& text)> ExecuteComment;
    // The signature-error window over the problems of `fileCount` checked files; sendMail mails
    // the files chosen there.
    std::function<void(QWidget* owner, const TErrorList& problems, int fileCount,
                       const std::function<void(const std::vector<std::string>& paths)>& sendMail)>
        ExecuteSignatureErrors;
    // The card-file window of the driver; checkSignatures gets catalogue names.
    std::function<void(QWidget* owner, const TDriverData& driver,
                       const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                       const std::function<void(const std::vector<std::string>& names)>& checkSignatures)>
        ExecuteCardFiles;
    // The vehicle-unit file window of the vehicle, as the card-file window; checkSignatures gets
    // catalogue names.
    std::function<void(QWidget* owner, const TVehicleData& vehicle,
                       const std::function<void(const std::vector<std::string>& paths)>& sendMail,
                       const std::function<void(const std::vector<std::string>& names)>& checkSignatures)>
        ExecuteVuFiles;
    // The company locks of the vehicle as its cached day model holds them.
    std::function<void(QWidget* owner, TVehicleData& vehicle, TVehicleDetailsData& model)> ExecuteVehicleLocks;
    // Another data folder when the drive of the folder in and out is gone; true when chosen.
    std::function<bool(QWidget* owner, std::string& folder)> SelectOtherDataFolder;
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
    // The driver-message composer: topic and text (UTF-8) in and out; true when confirmed.
    std::function<bool(QWidget* owner, const std::string& recipientName, std::string& topic,
                       std::string& text)>
        ExecuteCreateMessage;
    // The MIME text of a driver message file; without it no message can be written.
    std::function<std::string(const std::string& recipientName, const std::string& driverKey,
                              const std::string& topic, double dateTime, const std::string& text)>
        BuildDriverMessageMime;
    // The pages of a branch printout: the branch id for kinds 0-4 and 7, the driver key for 5, the
    // vehicle key for 6; the builder keeps what it needs for as long as it is called.
    std::function<TPageBuilder(int listKind, const std::string& id)> BranchListPages;
};

TMainWindowHooks& MainWindowHooks();

} // namespace qelm
