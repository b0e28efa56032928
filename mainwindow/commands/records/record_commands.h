#pragma once
// The record commands of the driver and vehicle lists: edit, deactivate, reactivate and delete,
// with the rows, caption bars and counters kept in step, and the record's file and lock windows;
// their tool entries, menu items and caption-bar links.
// The window keeps its other lists, counters and pages in step through TRecordCommandsUi; the
// editors and file windows are hooks of the main window.

#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TDataListCaptionBar;
class TDriverData;
class TDriverDetailsCaptionBar;
class TEntryS;
class TKuvoListView;
class TMenuEntryS;
class TMenuItem;
class TVehicleData;
class TVehicleDetailsCaptionBar;
class TXeltMasterDataList;
class TXPExActionMenu;

// What the commands need of the window they are on.
class TRecordCommandsUi {
public:
    virtual ~TRecordCommandsUi() = default;
    virtual QWidget* Owner() = 0;
    // Yes/No with No focused when `defaultNo`; true for Yes.
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    virtual void UpdateDriverBranchColumn(TDriverData& driver) = 0;
    virtual void UpdateVehicleBranchColumn(TVehicleData& vehicle) = 0;
    virtual void UpdateDriverDaysColumn(TDriverData& driver) = 0;
    // The record's row in the list of its state.
    virtual void AddDriverRow(TDriverData& driver) = 0;
    virtual void AddVehicleRow(TVehicleData& vehicle) = 0;
    // The counts that follow a record's change of state.
    virtual void UpdateStatusBarCounts() = 0;
    virtual void UpdateAnniversariesCount() = 0;
    virtual void UpdateDueDatesCount() = 0;
    virtual void CountsOfShownList(TDataListCaptionBar* bar, TKuvoListView* list) = 0;
    virtual void ShowDriverDetails(const std::string& key) = 0;
    virtual void ShowVehicleDetails(const std::string& key) = 0;
    // The shown record is evaluated again by the main loop.
    virtual void DriverReloadWanted() = 0;
    virtual void VehicleReloadWanted() = 0;
    // The file windows' commands on the files chosen there.
    virtual void MailCardFiles(const std::vector<std::string>& paths) = 0;
    virtual void MailVehicleFiles(const std::vector<std::string>& paths) = 0;
    virtual void CheckCardFileSignatures(const std::vector<std::string>& names) = 0;
    virtual void CheckVuFileSignatures(const std::vector<std::string>& names) = 0;
    virtual void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) = 0;
};

struct TRecordLists {
    TKuvoListView* ActiveDrivers;
    TKuvoListView* InactiveDrivers;
    TKuvoListView* ActiveVehicles;
    TKuvoListView* InactiveVehicles;
    TDataListCaptionBar* DriversBar;
    TDataListCaptionBar* VehiclesBar;
    TDriverDetailsCaptionBar* DriverBar;
    TVehicleDetailsCaptionBar* VehicleBar;
    TXeltMasterDataList* DriverMasterData;
    TXeltMasterDataList* VehicleMasterData;
};

// The entries and menu items that run the commands; a deactivation entry's arrow opens its menu.
struct TRecordEntries {
    TMenuEntryS* DeactivateDrivers;
    TEntryS* ReactivateDriver;
    TEntryS* DeleteDriver;
    TMenuEntryS* DeactivateVehicles;
    TEntryS* ReactivateVehicle;
    TEntryS* DeleteVehicle;
    TXPExActionMenu* DriverDeactivationMenu;
    TXPExActionMenu* VehicleDeactivationMenu;
    TMenuItem* DeactivateSelectedDriver;
    TMenuItem* DeactivateDriversWithoutData;
    TMenuItem* DeactivateDriversByAge;
    TMenuItem* DeactivateSelectedVehicle;
    TMenuItem* DeactivateVehiclesWithoutData;
};

class TRecordCommands {
public:
    TRecordCommands(TRecordCommandsUi& ui, const TRecordLists& lists);

    // The entries, the items and the caption bars' name, file and lock links run the commands.
    void WireCommands(const TRecordEntries& entries);

    // True when the editor was confirmed; nothing happens while an editor of its kind is open.
    bool EditDriver(TDriverData* driver);
    void DriverEdited(TDriverData& driver);
    bool EditVehicle(TVehicleData* vehicle);
    void VehicleEdited(TVehicleData& vehicle);
    // Days > 0: every active driver not downloaded for that many days; else withoutData: every one
    // without card data; else the selected one. Manual drivers stay in the first two modes.
    void DeactivateDrivers(bool withoutData, int days);
    // The interval question, starting at 100 days, then the deactivation of drivers that old.
    void DeactivateDriversByAge();
    void DeactivateVehicles(bool withoutData);
    void ReactivateDriver();
    void ReactivateVehicle();
    void DeleteDriver();
    void DeleteVehicle();
    // The selected active driver counts as downloaded now, after asking.
    void ResetDaysSinceDownload();

    // The card-file window of the driver; a driver without files is told so.
    void ShowCardFiles(TDriverData* driver);
    // The vehicle-unit file window; a vehicle without files is told so.
    void ShowVuFiles(TVehicleData& vehicle);
    // The company locks of the vehicle's cached day model: nothing without a model, a box without locks.
    void ShowVehicleLocks(TVehicleData& vehicle);

private:
    TRecordCommandsUi& FUi;
    TRecordLists FLists;
};

} // namespace qelm
