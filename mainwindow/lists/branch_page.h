#pragma once
// The branch page: the branches, the selected branch's employees and vehicles under their tool
// bars, and the commands on them with their tool entries, menu items and prints, including the
// assignment of new records to a branch. The window answers questions, shows messages, opens
// menus and prints, and keeps its other lists in step through TBranchPageUi; the editors and
// pickers are the windows of masterdata/.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TCompanyData;
class TCompanyDetailsCaptionBar;
class TDataListCaptionBar;
class TDriverData;
class TEntryS;
class TMenuEntryS;
class TMenuItem;
class TKuvoListView;
class TVehicleData;
class TXeltDataProvider;
class TXPExActionMenu;

// What the page needs of the window it is on.
class TBranchPageUi {
public:
    virtual ~TBranchPageUi() = default;
    virtual QWidget* Owner() = 0;
    // Yes/No with No focused when `defaultNo`; true for Yes.
    virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
    // After each dialog of the page has closed.
    virtual void DialogClosed() = 0;
    // The record's branch changed: its row of the master lists and its cached details.
    virtual void DriverBranchChanged(TDriverData& driver) = 0;
    virtual void VehicleBranchChanged(TVehicleData& vehicle) = 0;
    virtual void RefreshDriverBranchColumns() = 0;
    virtual void RefreshVehicleBranchColumns() = 0;
    virtual void RenameBranchInRows(const std::string& oldText, const std::string& newText) = 0;
    // Every view and cached evaluation is made again.
    virtual void ResetAllViews() = 0;
    // The record on its own page, its activities shown.
    virtual void ShowDriverActivities(TDriverData& driver) = 0;
    virtual void ShowVehicleActivities(TVehicleData& vehicle) = 0;
    virtual void ShowDriverAttestations(TDriverData& driver) = 0;
    // The branch's details and lists, "x" for none.
    virtual void ShowBranch(const std::string& id) = 0;
    virtual bool WindowEnabled() = 0;
    // The record's editor as the master lists run it; true when confirmed.
    virtual bool EditDriver(TDriverData& driver) = 0;
    virtual bool EditVehicle(TVehicleData& vehicle) = 0;
    // The editor for a new record of the branch; the confirmed record, else nullptr.
    virtual std::unique_ptr<TDriverData> NewDriver(const TCompanyData& branch) = 0;
    virtual std::unique_ptr<TVehicleData> NewVehicle(const TCompanyData& branch) = 0;
    virtual void DriverCountsChanged() = 0;
    virtual void PopupBelow(TXPExActionMenu* menu, TMenuEntryS* entry) = 0;
    // The branch printer's list of that kind for the id through the print preview.
    virtual void PrintBranchList(int listKind, const std::string& id) = 0;
};

// The tools of an employee or vehicle list, enabled by the branch, the selected row and the rows.
struct TBranchListTools {
    TEntryS* Add;
    std::vector<TEntryS*> OfSelected;
    std::vector<TEntryS*> OfRows;
    std::vector<TMenuItem*> ItemsOfSelected;
};

struct TBranchPageLists {
    TKuvoListView* Branches;
    TKuvoListView* Drivers;
    TKuvoListView* Vehicles;
    TDataListCaptionBar* BranchesBar;
    TCompanyDetailsCaptionBar* CaptionBar;
    TBranchListTools DriverTools;
    TBranchListTools VehicleTools;
};

// An entry that opens its menu under itself, by click and by arrow.
struct TBranchMenuEntry {
    TMenuEntryS* Entry;
    TXPExActionMenu* Menu;
};

// The branch printer's list kind of a print item; the branch id is its subject.
struct TBranchPrintItem {
    TMenuItem* Item;
    int ListKind;
};

// The tool entries and menu items that run the page's commands.
struct TBranchPageCommands {
    TEntryS* NewBranch;
    TEntryS* EditBranch;
    TEntryS* DeleteBranch;
    TBranchMenuEntry AddDriver;
    TBranchMenuEntry PrintDrivers;
    TBranchMenuEntry AddVehicle;
    TBranchMenuEntry PrintVehicles;
    TEntryS* EditDriver;
    TEntryS* RemoveDriver;
    TEntryS* ExportDrivers;
    TEntryS* DriverActivities;
    TEntryS* DriverAttestations;
    TEntryS* EditVehicle;
    TEntryS* RemoveVehicle;
    TEntryS* ExportVehicles;
    TEntryS* VehicleActivities;
    TMenuItem* AddExistingDriver;
    TMenuItem* AddNewDriver;
    TMenuItem* AddExistingVehicle;
    TMenuItem* AddNewVehicle;
    std::vector<TBranchPrintItem> BranchLists;
    // The selected vehicle's master data: kind 6 of its key.
    TMenuItem* SelectedVehicleSheet;
};

// The folder the workbook save dialog starts in, with a final "/": a stored folder on a present
// drive, created when missing; otherwise, or when none is stored, the documents folder.
std::string ExcelExportFolder(const std::string& stored, const std::string& documents);

// The employee and vehicle lists' sort orders and column widths between runs: both sort orders,
// then both lists' widths.
void LoadBranchListLooks(TKuvoListView& drivers, TKuvoListView& vehicles);
void SaveBranchListLooks(const TKuvoListView& drivers, const TKuvoListView& vehicles);

class TBranchPage {
public:
    TBranchPage(TBranchPageUi& ui, const TBranchPageLists& lists);

    // The entries, items and list events run the page's commands; the lists' dates sort by day.
    void WireCommands(const TBranchPageCommands& commands);

    // Empties the branches and their lists, has the provider read the branch table again and
    // selects the first branch; the number of branches.
    int ReloadBranches(TXeltDataProvider& provider);
    void LoadListLooks() { LoadBranchListLooks(*FLists.Drivers, *FLists.Vehicles); }
    void SaveListLooks() const { SaveBranchListLooks(*FLists.Drivers, *FLists.Vehicles); }

    // The selected branch, nullptr when none is selected or it is gone from the table.
    TCompanyData* SelectedBranch() const;
    // The branch the employee and vehicle lists show.
    TCompanyData* ShownBranch() const;

    // The branch's caption bar, its commands and lists; an unknown id, such as "x", shows none.
    void ShowBranch(const std::string& id);
    // The lists of the branch: active drivers and employees, every vehicle; empty for no branch.
    void FillDriverList(const std::string& branchId);
    void FillVehicleList(const std::string& branchId);
    void AddDriverRow(TDriverData& driver);
    void AddVehicleRow(TVehicleData& vehicle);
    void UpdateDriverTools();
    void UpdateVehicleTools();
    // The employee's or vehicle's row selected and scrolled into view, when the lists hold it.
    void SelectDriverRow(const std::string& key) { ScrollToRow(FLists.Drivers, key); }
    void SelectVehicleRow(const std::string& key) { ScrollToRow(FLists.Vehicles, key); }

    // Branch commands; a command whose editor is open does nothing.
    void NewBranch();
    void SelectBranch(const std::string& id);
    void EditBranch(TCompanyData* branch);
    void BranchEdited(TCompanyData& branch);
    void DeleteBranch();
    void RefreshBranchRows();
    // Opens the editor, pre-filled from the own firm, while there is no branch; false when it
    // was cancelled.
    bool EnsureBranchExists();

    // Records without branch ticked in the pickers join the selected branch.
    void AddExistingDrivers();
    void AddExistingVehicles();
    // A record created by hand is deleted, any other one leaves the branch.
    void RemoveDriver();
    void RemoveVehicle();
    void ShowDriverActivities();
    void ShowVehicleActivities();
    void ShowDriverAttestations();
    // The branch's master data into a workbook chosen in the save dialog; nothing while the
    // window is disabled.
    void ExportDrivers();
    void ExportVehicles();
    // The save dialog's close check: the name gets ".xlsx"; false keeps the dialog open, when an
    // existing file is not to be overwritten.
    bool ExportDialogCanClose(std::string& fileName);

    // New records of an import: to the first branch right after the first-run wizard, to the one
    // branch without asking, else through the assignment question while `ask`. Clears the flag.
    void AssignNewRecords(const std::vector<std::string>& driverKeys,
                          const std::vector<std::string>& vehicleKeys, bool& toFirstBranch, bool ask);
    // The assignment question's events.
    void AssignBeginUpdate();
    void AssignEndUpdate();
    void AssignAddDriverRow(TDriverData& driver);
    void AssignAddVehicleRow(TVehicleData& vehicle);

    // The selected row's record in its editor; a record moved to another branch leaves the list,
    // any other gets its row rewritten.
    void EditDriver();
    void EditVehicle();
    // A record created by hand for the selected branch, then selected in its list.
    void AddNewDriver();
    void AddNewVehicle();

    TDriverData* SelectedDriver() const;
    TVehicleData* SelectedVehicle() const;

private:
    void WirePrints(const TBranchPageCommands& commands);
    using TPicker = std::function<bool(QWidget* owner, std::vector<std::string>& keys)>;
    // Runs the picker over the selected branch; `join` gives one ticked record the branch and
    // its rows, false for a key without record. False when nothing ran.
    bool AddExisting(const TPicker& picker, TKuvoListView* list,
                     const std::function<bool(const std::string& key, const std::string& branchId)>& join);
    void Export(bool drivers);
    void AssignToBranch(const std::string& id, const std::vector<std::string>& driverKeys,
                        const std::vector<std::string>& vehicleKeys);
    void RunAskAssign(const std::vector<std::string>& driverKeys,
                      const std::vector<std::string>& vehicleKeys);
    void ShowBranchAgain();
    // Adds and saves a new branch; false, the branch gone again, when the save failed.
    bool AddBranch(std::unique_ptr<TCompanyData> created);
    void CountBranches();
    void ScrollToRow(TKuvoListView* list, const std::string& key);
    void UpdateTools(TKuvoListView* list, const TBranchListTools& tools);
    bool RemoveWanted(bool manual, int manualText, int otherText);

    TBranchPageUi& FUi;
    TBranchPageLists FLists;
    // The commands that need a shown branch.
    TEntryS* FEditEntry = nullptr;
    TEntryS* FDeleteEntry = nullptr;
    // The branch whose records the lists hold.
    std::string FShownId;
    bool FEditorOpen = false;
    bool FPickerOpen = false;
    bool FAskAssignOpen = false;
};

} // namespace qelm
