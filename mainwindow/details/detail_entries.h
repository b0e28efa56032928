#pragma once
// The tool entries and menu items of the driver and vehicle details pages follow the record on
// show: those of any record, those of an active or an inactive one, the signature check of its
// files and the master-data panel. The driver's message tab follows through TDetailEntriesUi.

#include <string>
#include <utility>
#include <vector>

namespace qelm {

class TDriverData;
class TEntryS;
class TMenuItem;
class TVehicleData;
class TXeltMasterDataList;

class TDetailEntriesUi {
public:
    virtual ~TDetailEntriesUi() = default;
    virtual void ClearDriverMessages() = 0;
    // The messages of the active driver on show, and its folder watched.
    virtual void ShowDriverMessages(const std::string& driverKey) = 0;
};

// The entries of one details page.
struct TDetailPageEntries {
    TXeltMasterDataList* MasterData;
    // Enabled with any record.
    std::vector<TEntryS*> OfRecord;
    // Enabled with a record that has archived files.
    TMenuItem* CheckSelectedSignatures;
    std::vector<TEntryS*> OfInactive;
    std::vector<TEntryS*> OfActive;
    TMenuItem* DeactivateSelected;
};

// The driver page's entries and those of its message tab, disabled until a message is chosen.
struct TDriverPageEntries {
    TDetailPageEntries Page;
    std::vector<TEntryS*> OfMessage;
};

// The vehicle page's entries; its deactivation entry stays enabled, since its drop-down also
// deactivates every vehicle without data.
struct TVehiclePageEntries {
    TDetailPageEntries Page;
    TEntryS* Deactivate;
};

class TDetailEntries {
public:
    TDetailEntries(TDetailEntriesUi& ui, TDriverPageEntries driver, TVehiclePageEntries vehicle)
        : FUi(ui), FDriver(std::move(driver)), FVehicle(std::move(vehicle)) {}

    // The record on show, null for none, on the page's active or inactive tab; a record of the
    // other state than the tab leaves the entries of a state as they are.
    void ShowDriver(const TDriverData* driver, bool inactiveTab);
    void ShowVehicle(const TVehicleData* vehicle, bool inactiveTab);

private:
    TDetailEntriesUi& FUi;
    TDriverPageEntries FDriver;
    TVehiclePageEntries FVehicle;
};

} // namespace qelm
